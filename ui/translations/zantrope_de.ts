<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ru_RU">
<context>
    <name>zt::ui::Application</name>
    <message>
        <source>Не удалось прочитать файл настроек %1: он больше 16 МБ</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: Sie ist größer als 16 MB</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл настроек %1</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>zt::ui::BoardAccessible</name>
    <message>
        <source>колонка %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>ряд %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Не пара, закрыты: %1</source>
        <translation>Kein Paar, zurückgedreht: %1</translation>
    </message>
    <message>
        <source>Пара найдена: %1</source>
        <translation>Paar gefunden: %1</translation>
    </message>
    <message>
        <source>Все пары найдены, игра окончена</source>
        <translation>Alle Paare gefunden, Spiel vorbei</translation>
    </message>
    <message>
        <source>закрыта</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>открыта: </source>
        <translation>aufgedeckt: </translation>
    </message>
    <message>
        <source>угадана: </source>
        <translation>gefunden: </translation>
    </message>
    <message>
        <source>ряд %1, колонка %2: </source>
        <translation>Reihe %1, Spalte %2: </translation>
    </message>
    <message>
        <source>Пробел или Enter: начать игру</source>
        <translation>Leertaste oder Enter: Spiel starten</translation>
    </message>
    <message>
        <source>Игра окончена. </source>
        <translation>Spiel vorbei. </translation>
    </message>
    <message>
        <source>. Пробел или Enter: начать игру</source>
        <translation>. Leertaste oder Enter: Spiel starten</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё раскладываются</source>
        <translation>Moment, die Steine werden noch ausgeteilt</translation>
    </message>
    <message>
        <source>Эта пара уже найдена</source>
        <translation>Dieses Paar ist schon gefunden</translation>
    </message>
    <message>
        <source>Плитка ещё переворачивается</source>
        <translation>Der Stein dreht sich noch</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё переворачиваются</source>
        <translation>Moment, die Steine drehen sich noch</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>. Найдено пар: %1, осталось: %2</source>
        <translation>. Gefundene Paare: %1, übrig: %2</translation>
    </message>
    <message>
        <source>Новая игра, %1 × %2</source>
        <translation>Neues Spiel, %1 × %2</translation>
    </message>
</context>
<context>
    <name>zt::ui::BundledNames</name>
    <message>
        <source>пика</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>сердце</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>трефа</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>ромб</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>король</source>
        <translation>König</translation>
    </message>
    <message>
        <source>ферзь</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>ладья</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>слон</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>конь</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>пешка</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>солнце</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>облако</source>
        <translation>Wolke</translation>
    </message>
    <message>
        <source>зонт</source>
        <translation>Schirm</translation>
    </message>
    <message>
        <source>трезубец</source>
        <translation>Dreizack</translation>
    </message>
    <message>
        <source>двойная стрелка</source>
        <translation>Doppelpfeil</translation>
    </message>
    <message>
        <source>звезда</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>телефон</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>чашка кофе</source>
        <translation>Kaffeetasse</translation>
    </message>
    <message>
        <source>кольца</source>
        <translation>Ringe</translation>
    </message>
    <message>
        <source>указующая рука</source>
        <translation>Zeigehand</translation>
    </message>
    <message>
        <source>радиация</source>
        <translation>Strahlung</translation>
    </message>
    <message>
        <source>биоугроза</source>
        <translation>Biogefahr</translation>
    </message>
    <message>
        <source>инь-ян</source>
        <translation>Yin und Yang</translation>
    </message>
    <message>
        <source>улыбка</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>луна</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>ноты</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>переработка</source>
        <translation>Recycling</translation>
    </message>
    <message>
        <source>флаг</source>
        <translation>Fahne</translation>
    </message>
    <message>
        <source>якорь</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>мечи</source>
        <translation>Schwerter</translation>
    </message>
    <message>
        <source>весы</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>цветок</source>
        <translation>Blume</translation>
    </message>
    <message>
        <source>шестерёнка</source>
        <translation>Zahnrad</translation>
    </message>
    <message>
        <source>атом</source>
        <translation>Atom</translation>
    </message>
    <message>
        <source>лилия</source>
        <translation>Lilie</translation>
    </message>
    <message>
        <source>знак внимания</source>
        <translation>Warnzeichen</translation>
    </message>
    <message>
        <source>молния</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>ножницы</source>
        <translation>Schere</translation>
    </message>
    <message>
        <source>самолёт</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <source>конверт</source>
        <translation>Briefumschlag</translation>
    </message>
    <message>
        <source>знак победы</source>
        <translation>Victory-Zeichen</translation>
    </message>
    <message>
        <source>пишущая рука</source>
        <translation>schreibende Hand</translation>
    </message>
    <message>
        <source>карандаш</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>галочка</source>
        <translation>Häkchen</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>Kreuzchen</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>рыба</source>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>искра</source>
        <translation>Funke</translation>
    </message>
    <message>
        <source>медаль</source>
        <translation>Medaille</translation>
    </message>
    <message>
        <source>звёздочка</source>
        <translation>Sternchen</translation>
    </message>
    <message>
        <source>ромашка</source>
        <translation>Gänseblümchen</translation>
    </message>
    <message>
        <source>снежинка</source>
        <translation>Schneeflocke</translation>
    </message>
    <message>
        <source>ключ</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>листок</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>стрелка</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>стрелка в круге</source>
        <translation>Pfeil im Kreis</translation>
    </message>
    <message>
        <source>петля</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>домик</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>клавиатура</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>кирка и молот</source>
        <translation>Hammer und Pickel</translation>
    </message>
    <message>
        <source>перо</source>
        <translation>Feder</translation>
    </message>
    <message>
        <source>жезл</source>
        <translation>Hermesstab</translation>
    </message>
    <message>
        <source>горячий источник</source>
        <translation>heiße Quelle</translation>
    </message>
    <message>
        <source>галстук-бабочка</source>
        <translation>Fliege</translation>
    </message>
    <message>
        <source>шашка</source>
        <translation>Damestein</translation>
    </message>
    <message>
        <source>кубик</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>бесконечность</source>
        <translation>Unendlichkeit</translation>
    </message>
    <message>
        <source>мишень</source>
        <translation>Zielscheibe</translation>
    </message>
    <message>
        <source>шестиугольник</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>волны</source>
        <translation>Wellen</translation>
    </message>
    <message>
        <source>полукруг</source>
        <translation>Halbkreis</translation>
    </message>
    <message>
        <source>три черты</source>
        <translation>drei Striche</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeyboardReach</name>
    <message>
        <source>, выбрано</source>
        <translation>, ausgewählt</translation>
    </message>
    <message>
        <source>, недоступно</source>
        <translation>, nicht verfügbar</translation>
    </message>
    <message>
        <source>Список подсказок: %1</source>
        <translation>Vorschläge: %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeysSheet</name>
    <message>
        <source>Клавиши</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Стрелки, Home, End</source>
        <translation>Pfeile, Pos1, Ende</translation>
    </message>
    <message>
        <source>выбрать плитку</source>
        <translation>Stein wählen</translation>
    </message>
    <message>
        <source>Пробел, Enter</source>
        <translation>Leertaste, Enter</translation>
    </message>
    <message>
        <source>открыть плитку; на заставке - новая игра</source>
        <translation>Stein aufdecken; am Anfang: neues Spiel</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>новая игра сразу, даже во время игры</source>
        <translation>sofort neues Spiel, auch mitten im Spiel</translation>
    </message>
    <message>
        <source>показать или скрыть время игры</source>
        <translation>Spielzeit zeigen oder verbergen</translation>
    </message>
    <message>
        <source>включить или выключить звук</source>
        <translation>Ton an oder aus</translation>
    </message>
    <message>
        <source>Ctrl+Плюс, Ctrl+Минус</source>
        <translation>Strg+Plus, Strg+Minus</translation>
    </message>
    <message>
        <source>крупнее, мельче</source>
        <translation>größer, kleiner</translation>
    </message>
    <message>
        <source>обычный размер</source>
        <translation>normale Größe</translation>
    </message>
    <message>
        <source>во весь экран и обратно (и Escape)</source>
        <translation>Vollbild und zurück (auch Esc)</translation>
    </message>
    <message>
        <source>меню</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>этот список клавиш</source>
        <translation>diese Tastenliste</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>beenden</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoImport</name>
    <message>
        <source>Эти картинки не прочитаны:</source>
        <translation>Diese Bilder konnten nicht gelesen werden:</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Набор сделан из остальных: %1.</source>
        <translation>Der Satz wurde aus den übrigen gemacht: %1.</translation>
    </message>
    <message>
        <source>Для этой доски нужно картинок: %1, прочитано: %2. Добавьте ещё %3.</source>
        <translation>Dieses Spielfeld braucht %1 Bilder, gelesen wurden %2. Fügen Sie %3 hinzu.</translation>
    </message>
    <message>
        <source>Картинки собираются в набор...</source>
        <translation>Aus den Bildern wird ein Satz gemacht...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Картинки</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Отмена...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — это папка. Переместите или переименуйте её либо выберите фотографии с другим именем.</source>
        <translation>Der Satz kann nicht gespeichert werden: %1 ist ein Ordner. Verschieben oder benennen Sie ihn um, oder wählen Sie Fotos mit einem anderen Namen.</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — не библиотека картинок, файл оставлен как есть. Переместите или переименуйте его либо выберите фотографии с другим именем.</source>
        <translation>Der Satz kann nicht gespeichert werden: %1 ist keine Bildbibliothek, die Datei bleibt, wie sie ist. Verschieben oder benennen Sie sie um, oder wählen Sie Fotos mit einem anderen Namen.</translation>
    </message>
    <message>
        <source>Эти картинки почти одинаковы, на поле их трудно различить:</source>
        <translation>Diese Bilder sind fast gleich und auf dem Spielfeld schwer zu unterscheiden:</translation>
    </message>
    <message>
        <source>Набор готов, картинок в нём: %1.</source>
        <translation>Der Satz ist fertig: %1 Bilder.</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoReasons</name>
    <message>
        <source>не картинка (ожидались JPEG, PNG, BMP, GIF, WebP, TIFF, SVG или HEIC)</source>
        <translation>kein Bild (erwartet: JPEG, PNG, BMP, GIF, WebP, TIFF, SVG oder HEIC)</translation>
    </message>
    <message>
        <source>не открывается: это канал FIFO, а не файл картинки</source>
        <translation>lässt sich nicht öffnen: eine FIFO, keine Bilddatei</translation>
    </message>
    <message>
        <source>не открывается: это сокет, а не файл картинки</source>
        <translation>lässt sich nicht öffnen: ein Socket, keine Bilddatei</translation>
    </message>
    <message>
        <source>не открывается: это устройство, а не файл картинки</source>
        <translation>lässt sich nicht öffnen: ein Gerät, keine Bilddatei</translation>
    </message>
    <message>
        <source>не открывается: %1</source>
        <translation>lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>не читается: %1</source>
        <translation>lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>пустой файл</source>
        <translation>leere Datei</translation>
    </message>
    <message>
        <source>файл слишком велик: %1 МБ, предел %2 МБ</source>
        <translation>Datei zu groß: %1 MB, höchstens %2 MB</translation>
    </message>
    <message>
        <source>картинка слишком велика: %1 x %2 - это %3 мегапикселей, предел %4</source>
        <translation>Bild zu groß: %1 x %2 sind %3 Megapixel, höchstens %4</translation>
    </message>
    <message>
        <source>не хватает памяти для картинки</source>
        <translation>nicht genug Speicher für das Bild</translation>
    </message>
    <message>
        <source>повреждённая картинка: файл обрезан</source>
        <translation>beschädigtes Bild: die Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>повреждённая картинка: неверная контрольная сумма (CRC) блока %1</source>
        <translation>beschädigtes Bild: falsche Prüfsumme (CRC) des Blocks %1</translation>
    </message>
    <message>
        <source>повреждённая картинка: %1</source>
        <translation>beschädigtes Bild: %1</translation>
    </message>
    <message>
        <source>повреждённая картинка HEIC: %1</source>
        <translation>beschädigtes HEIC-Bild: %1</translation>
    </message>
    <message>
        <source>повреждённая картинка SVG: %1</source>
        <translation>beschädigtes SVG-Bild: %1</translation>
    </message>
    <message>
        <source>повреждённая или слишком большая картинка SVG</source>
        <translation>beschädigtes oder zu großes SVG-Bild</translation>
    </message>
    <message>
        <source>картинки HEIC эта сборка не читает (она собрана без libheif)</source>
        <translation>HEIC-Bilder liest dieser Build nicht (ohne libheif gebaut)</translation>
    </message>
    <message>
        <source>не установлено чтение %1 (пакет %2)</source>
        <translation>kein Leser für %1 installiert (Paket %2)</translation>
    </message>
    <message>
        <source>не удалось прочитать папку: %1</source>
        <translation>Ordner lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>в этой папке нет картинок</source>
        <translation>keine Bilder in diesem Ordner</translation>
    </message>
    <message>
        <source>повреждённая картинка: длина блока вне допустимого</source>
        <translation>beschädigtes Bild: die Länge eines Blocks ist ungültig</translation>
    </message>
    <message>
        <source>повреждённая картинка: неизвестный блок GIF</source>
        <translation>beschädigtes Bild: unbekannter GIF-Block</translation>
    </message>
    <message>
        <source>картинка SVG ссылается на другой файл (%1), а читается только то, что в ней самой</source>
        <translation>SVG-Bild verweist auf eine andere Datei (%1); gelesen wird nur, was es selbst enthält</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку не в base64</source>
        <translation>SVG-Bild enthält ein eingebettetes Bild, das nicht in Base64 vorliegt</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку неизвестного размера</source>
        <translation>SVG-Bild enthält ein eingebettetes Bild unbekannter Größe</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенные картинки больше чем на %1 мегапикселей</source>
        <translation>SVG-Bild enthält eingebettete Bilder mit mehr als %1 Megapixeln</translation>
    </message>
    <message>
        <source>картинки HEIC здесь не читаются: не установлена libheif</source>
        <translation>HEIC-Bilder können hier nicht gelesen werden: libheif ist nicht installiert</translation>
    </message>
</context>
<context>
    <name>zt::ui::QtOpenFileDialog</name>
    <message>
        <source>Библиотека картинок (*.dxg)</source>
        <translation>Bildbibliothek (*.dxg)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Фотографии: папка или картинки (%1)</source>
        <translation>Fotos (ein Ordner oder Bilddateien) (%1)</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Bildbibliothek</translation>
    </message>
</context>
<context>
    <name>zt::ui::SpinEdit</name>
    <message>
        <source>Больше</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Weniger</translation>
    </message>
</context>
<context>
    <name>zt::ui::TWebLabel</name>
    <message>
        <source>Адрес не открылся: нет программы, которая его откроет. %1</source>
        <translation>Die Adresse wurde nicht geöffnet: kein Programm, das sie öffnet. %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmAbout</name>
    <message>
        <source>О программе...</source>
        <translation>Über Zantrope</translation>
    </message>
    <message>
        <source>Картинка игры Zantrope</source>
        <translation>Bild des Spiels Zantrope</translation>
    </message>
    <message>
        <source>Игра 1. Zantrope</source>
        <translation>Zantrope</translation>
    </message>
    <message>
        <source>Код: Zantrope team</source>
        <translation>Code: Zantrope team</translation>
    </message>
    <message>
        <source>(связаться с автором)</source>
        <translation>(an den Autor schreiben)</translation>
    </message>
    <message>
        <source>Арт: Zantrope team</source>
        <translation>Grafik: Zantrope team</translation>
    </message>
    <message>
        <source>(связаться)</source>
        <translation>(schreiben)</translation>
    </message>
    <message>
        <source>Спасибо всем, кто помогал испытывать игру,
и художникам команды за картинку заставки.</source>
        <translation>Danke allen, die das Spiel getestet haben,
und den Grafikern des Teams für das Titelbild.</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmBest</name>
    <message>
        <source>маленькая игра</source>
        <translation>kleines Feld (4 × 4)</translation>
    </message>
    <message>
        <source>средняя игра</source>
        <translation>mittleres Feld (6 × 6)</translation>
    </message>
    <message>
        <source>большая игра</source>
        <translation>großes Feld (8 × 8)</translation>
    </message>
    <message>
        <source>Лучшие игроки...</source>
        <translation>Beste Spieler</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации:</source>
        <translation>Beste Spieler, Kategorie:</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Число ходов</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации: %1</source>
        <extracomment>The list&apos;s label with its category as one line, e.g. &quot;Best players: small board (4 × 4)&quot;</extracomment>
        <translation>Beste Spieler: %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmMain</name>
    <message>
        <source>Сделано ходов : </source>
        <translation>Züge: </translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Лучшие из лучших...</source>
        <translation>Beste Spieler...</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Маленькая</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Средняя</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Большая</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Своя...</source>
        <translation>Eigene...</translation>
    </message>
    <message>
        <source>Картинки...</source>
        <translation>Bildbibliothek...</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Правила игры...</source>
        <translation>Spielregeln...</translation>
    </message>
    <message>
        <source>Ощибка загрузки картинок</source>
        <extracomment>Misspelt on purpose in Russian; no need to copy the slip.</extracomment>
        <translation>Fehler beim Laden der Bilder</translation>
    </message>
    <message>
        <source>Файл с картинками не найден !</source>
        <translation>Die Bilddatei wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Ошибка загрузки картинок</source>
        <translation>Fehler beim Laden der Bilder</translation>
    </message>
    <message>
        <source>Картинки не загружены !</source>
        <translation>Die Bilder wurden nicht geladen!</translation>
    </message>
    <message>
        <source>Извините, игры не будет !</source>
        <translation>Leider kein Spiel!</translation>
    </message>
    <message>
        <source>Нет такого количества картинок !</source>
        <translation>So viele Bilder gibt es nicht!</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>В окне</source>
        <translation>Im Fenster</translation>
    </message>
    <message>
        <source>Масштаб %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Картинки не загружены, игры не будет. Другие картинки: Настройка, Картинки...</source>
        <translation>Die Bilder wurden nicht geladen, es gibt kein Spiel. Andere Bilder: Einstellungen, Bildbibliothek...</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmName</name>
    <message>
        <source>Ваше имя</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Введите ваше имя, чемпион :</source>
        <translation>Ihr Name, Champion:</translation>
    </message>
    <message>
        <source>Аноним</source>
        <extracomment>The name of a winner who gives none. The records keep it in Russian whatever is shown.</extracomment>
        <translation>Anonym</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmRules</name>
    <message>
        <source>Правила игры</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Правила игры :</source>
        <translation>Spielregeln:</translation>
    </message>
    <message>
        <source>На прямоугольном поле расположены карточки, лежащие лицевой стороной вниз. Ваша задача - открывая карточки попарно, открыть все игровое поле. Одновременно можно открыть только 2 карточки. Если их </source>
        <extracomment>Three lines of 376 pixels, ending mid-sentence in a blank; the next text goes on.</extracomment>
        <translation>Auf einem rechteckigen Feld liegen Steine mit dem Bild nach unten. Ihre Aufgabe: Decken Sie paarweise Steine auf, bis das ganze Feld aufgedeckt ist. Es können nur 2 Steine zugleich offen sein. Wenn ihre </translation>
    </message>
    <message>
        <source>лицевые стороны совпадут, карточки остаются открытыми, если нет - карточки переворачиваются обратно.</source>
        <extracomment>Two lines of 377 pixels, going on from the text above.</extracomment>
        <translation>Bilder gleich sind, bleiben die Steine offen, sonst werden sie wieder umgedreht.</translation>
    </message>
    <message>
        <source>Удачи !</source>
        <translation>Viel Glück!</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmSetup</name>
    <message>
        <source>Настройка игры</source>
        <translation>Spieleinstellungen</translation>
    </message>
    <message>
        <source>Параметры поля</source>
        <translation>Spielfeldgröße</translation>
    </message>
    <message>
        <source>Ширина :</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Высота :</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 × %2: нечётное число плиток, пары не сложатся. Ширина или высота должна быть чётной</source>
        <translation>%1 × %2: ungerade Anzahl Kärtchen, die Paare gehen nicht auf. Breite oder Höhe muss gerade sein</translation>
    </message>
</context>
</TS>
