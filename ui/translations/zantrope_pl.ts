<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ru_RU">
<context>
    <name>zt::ui::Application</name>
    <message>
        <source>Не удалось прочитать файл настроек %1: он больше 16 МБ</source>
        <translation>Nie można odczytać pliku ustawień %1: jest większy niż 16 MB</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл настроек %1</source>
        <translation>Nie można odczytać pliku ustawień %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::BoardAccessible</name>
    <message>
        <source>колонка %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>ряд %1</source>
        <translation>rząd %1</translation>
    </message>
    <message>
        <source>Не пара, закрыты: %1</source>
        <translation>To nie para, odwrócone: %1</translation>
    </message>
    <message>
        <source>Пара найдена: %1</source>
        <translation>Para znaleziona: %1</translation>
    </message>
    <message>
        <source>Все пары найдены, игра окончена</source>
        <translation>Wszystkie pary znalezione, koniec gry</translation>
    </message>
    <message>
        <source>закрыта</source>
        <translation>zakryta</translation>
    </message>
    <message>
        <source>открыта: </source>
        <translation>odkryta: </translation>
    </message>
    <message>
        <source>угадана: </source>
        <translation>odgadnięta: </translation>
    </message>
    <message>
        <source>ряд %1, колонка %2: </source>
        <translation>rząd %1, kolumna %2: </translation>
    </message>
    <message>
        <source>Пробел или Enter: начать игру</source>
        <translation>Spacja lub Enter: zacznij grę</translation>
    </message>
    <message>
        <source>Игра окончена. </source>
        <translation>Koniec gry. </translation>
    </message>
    <message>
        <source>. Пробел или Enter: начать игру</source>
        <translation>. Spacja lub Enter: zacznij grę</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё раскладываются</source>
        <translation>Zaczekaj, płytki są jeszcze rozkładane</translation>
    </message>
    <message>
        <source>Эта пара уже найдена</source>
        <translation>Ta para jest już znaleziona</translation>
    </message>
    <message>
        <source>Плитка ещё переворачивается</source>
        <translation>Płytka jeszcze się obraca</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё переворачиваются</source>
        <translation>Zaczekaj, płytki jeszcze się obracają</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Plansza gry</translation>
    </message>
    <message>
        <source>. Найдено пар: %1, осталось: %2</source>
        <translation>. Znalezione pary: %1, zostało: %2</translation>
    </message>
    <message>
        <source>Новая игра, %1 × %2</source>
        <translation>Nowa gra, %1 × %2</translation>
    </message>
</context>
<context>
    <name>zt::ui::BundledNames</name>
    <message>
        <source>пика</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>сердце</source>
        <translation>serce</translation>
    </message>
    <message>
        <source>трефа</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>ромб</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>король</source>
        <translation>król</translation>
    </message>
    <message>
        <source>ферзь</source>
        <translation>hetman</translation>
    </message>
    <message>
        <source>ладья</source>
        <translation>wieża</translation>
    </message>
    <message>
        <source>слон</source>
        <translation>goniec</translation>
    </message>
    <message>
        <source>конь</source>
        <translation>skoczek</translation>
    </message>
    <message>
        <source>пешка</source>
        <translation>pion</translation>
    </message>
    <message>
        <source>солнце</source>
        <translation>słońce</translation>
    </message>
    <message>
        <source>облако</source>
        <translation>chmura</translation>
    </message>
    <message>
        <source>зонт</source>
        <translation>parasol</translation>
    </message>
    <message>
        <source>трезубец</source>
        <translation>trójząb</translation>
    </message>
    <message>
        <source>двойная стрелка</source>
        <translation>podwójna strzałka</translation>
    </message>
    <message>
        <source>звезда</source>
        <translation>gwiazda</translation>
    </message>
    <message>
        <source>телефон</source>
        <translation>telefon</translation>
    </message>
    <message>
        <source>чашка кофе</source>
        <translation>filiżanka kawy</translation>
    </message>
    <message>
        <source>кольца</source>
        <translation>obrączki</translation>
    </message>
    <message>
        <source>указующая рука</source>
        <translation>wskazująca dłoń</translation>
    </message>
    <message>
        <source>радиация</source>
        <translation>promieniowanie</translation>
    </message>
    <message>
        <source>биоугроза</source>
        <translation>zagrożenie biologiczne</translation>
    </message>
    <message>
        <source>инь-ян</source>
        <translation>jin i jang</translation>
    </message>
    <message>
        <source>улыбка</source>
        <translation>uśmiech</translation>
    </message>
    <message>
        <source>луна</source>
        <translation>księżyc</translation>
    </message>
    <message>
        <source>ноты</source>
        <translation>nuty</translation>
    </message>
    <message>
        <source>переработка</source>
        <translation>recykling</translation>
    </message>
    <message>
        <source>флаг</source>
        <translation>flaga</translation>
    </message>
    <message>
        <source>якорь</source>
        <translation>kotwica</translation>
    </message>
    <message>
        <source>мечи</source>
        <translation>miecze</translation>
    </message>
    <message>
        <source>весы</source>
        <translation>waga</translation>
    </message>
    <message>
        <source>цветок</source>
        <translation>kwiat</translation>
    </message>
    <message>
        <source>шестерёнка</source>
        <translation>zębatka</translation>
    </message>
    <message>
        <source>атом</source>
        <translation>atom</translation>
    </message>
    <message>
        <source>лилия</source>
        <translation>lilia</translation>
    </message>
    <message>
        <source>знак внимания</source>
        <translation>znak ostrzegawczy</translation>
    </message>
    <message>
        <source>молния</source>
        <translation>błyskawica</translation>
    </message>
    <message>
        <source>ножницы</source>
        <translation>nożyczki</translation>
    </message>
    <message>
        <source>самолёт</source>
        <translation>samolot</translation>
    </message>
    <message>
        <source>конверт</source>
        <translation>koperta</translation>
    </message>
    <message>
        <source>знак победы</source>
        <translation>znak zwycięstwa</translation>
    </message>
    <message>
        <source>пишущая рука</source>
        <translation>pisząca dłoń</translation>
    </message>
    <message>
        <source>карандаш</source>
        <translation>ołówek</translation>
    </message>
    <message>
        <source>галочка</source>
        <translation>ptaszek</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>krzyżyk</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>рыба</source>
        <translation>ryba</translation>
    </message>
    <message>
        <source>искра</source>
        <translation>iskra</translation>
    </message>
    <message>
        <source>медаль</source>
        <translation>medal</translation>
    </message>
    <message>
        <source>звёздочка</source>
        <translation>gwiazdka</translation>
    </message>
    <message>
        <source>ромашка</source>
        <translation>stokrotka</translation>
    </message>
    <message>
        <source>снежинка</source>
        <translation>płatek śniegu</translation>
    </message>
    <message>
        <source>ключ</source>
        <translation>klucz</translation>
    </message>
    <message>
        <source>листок</source>
        <translation>listek</translation>
    </message>
    <message>
        <source>стрелка</source>
        <translation>strzałka</translation>
    </message>
    <message>
        <source>стрелка в круге</source>
        <translation>strzałka w kole</translation>
    </message>
    <message>
        <source>петля</source>
        <translation>pętla</translation>
    </message>
    <message>
        <source>домик</source>
        <translation>domek</translation>
    </message>
    <message>
        <source>клавиатура</source>
        <translation>klawiatura</translation>
    </message>
    <message>
        <source>кирка и молот</source>
        <translation>kilof i młotek</translation>
    </message>
    <message>
        <source>перо</source>
        <translation>pióro</translation>
    </message>
    <message>
        <source>жезл</source>
        <translation>kaduceusz</translation>
    </message>
    <message>
        <source>горячий источник</source>
        <translation>gorące źródło</translation>
    </message>
    <message>
        <source>галстук-бабочка</source>
        <translation>muszka</translation>
    </message>
    <message>
        <source>шашка</source>
        <translation>warcab</translation>
    </message>
    <message>
        <source>кубик</source>
        <translation>kostka</translation>
    </message>
    <message>
        <source>бесконечность</source>
        <translation>nieskończoność</translation>
    </message>
    <message>
        <source>мишень</source>
        <translation>tarcza</translation>
    </message>
    <message>
        <source>шестиугольник</source>
        <translation>sześciokąt</translation>
    </message>
    <message>
        <source>волны</source>
        <translation>fale</translation>
    </message>
    <message>
        <source>полукруг</source>
        <translation>półkole</translation>
    </message>
    <message>
        <source>три черты</source>
        <translation>trzy kreski</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeyboardReach</name>
    <message>
        <source>, выбрано</source>
        <translation>, wybrane</translation>
    </message>
    <message>
        <source>, недоступно</source>
        <translation>, niedostępne</translation>
    </message>
    <message>
        <source>Список подсказок: %1</source>
        <translation>Podpowiedzi: %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeysSheet</name>
    <message>
        <source>Клавиши</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Стрелки, Home, End</source>
        <translation>Strzałki, Home, End</translation>
    </message>
    <message>
        <source>выбрать плитку</source>
        <translation>wybór płytki</translation>
    </message>
    <message>
        <source>Пробел, Enter</source>
        <translation>Spacja, Enter</translation>
    </message>
    <message>
        <source>открыть плитку; на заставке - новая игра</source>
        <translation>odkryj płytkę; na starcie: nowa gra</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>nowa gra</translation>
    </message>
    <message>
        <source>новая игра сразу, даже во время игры</source>
        <translation>nowa gra od razu, nawet w trakcie gry</translation>
    </message>
    <message>
        <source>показать или скрыть время игры</source>
        <translation>pokaż lub ukryj czas gry</translation>
    </message>
    <message>
        <source>включить или выключить звук</source>
        <translation>dźwięk włączony lub wyłączony</translation>
    </message>
    <message>
        <source>Ctrl+Плюс, Ctrl+Минус</source>
        <translation>Ctrl+Plus, Ctrl+Minus</translation>
    </message>
    <message>
        <source>крупнее, мельче</source>
        <translation>powiększ, pomniejsz</translation>
    </message>
    <message>
        <source>обычный размер</source>
        <translation>zwykły rozmiar</translation>
    </message>
    <message>
        <source>во весь экран и обратно (и Escape)</source>
        <translation>pełny ekran i z powrotem (także Esc)</translation>
    </message>
    <message>
        <source>меню</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>zasady gry</translation>
    </message>
    <message>
        <source>этот список клавиш</source>
        <translation>ta lista klawiszy</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>wyjście</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoImport</name>
    <message>
        <source>Эти картинки не прочитаны:</source>
        <translation>Tych obrazów nie udało się odczytać:</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>i %1 więcej</translation>
    </message>
    <message>
        <source>Набор сделан из остальных: %1.</source>
        <translation>Zestaw powstał z pozostałych: %1.</translation>
    </message>
    <message>
        <source>Для этой доски нужно картинок: %1, прочитано: %2. Добавьте ещё %3.</source>
        <translation>Ta plansza potrzebuje %1 obrazów, odczytano %2. Dodaj jeszcze %3.</translation>
    </message>
    <message>
        <source>Картинки собираются в набор...</source>
        <translation>Tworzenie zestawu płytek z obrazów...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Картинки</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Отмена...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — это папка. Переместите или переименуйте её либо выберите фотографии с другим именем.</source>
        <translation>Nie można zapisać zestawu: %1 to folder. Przenieś go lub zmień jego nazwę albo wybierz zdjęcia o innej nazwie.</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — не библиотека картинок, файл оставлен как есть. Переместите или переименуйте его либо выберите фотографии с другим именем.</source>
        <translation>Nie można zapisać zestawu: %1 nie jest biblioteką obrazów, plik pozostawiono bez zmian. Przenieś go lub zmień jego nazwę albo wybierz zdjęcia o innej nazwie.</translation>
    </message>
    <message>
        <source>Эти картинки почти одинаковы, на поле их трудно различить:</source>
        <translation>Te obrazy są prawie takie same; na planszy trudno będzie je odróżnić:</translation>
    </message>
    <message>
        <source>Набор готов, картинок в нём: %1.</source>
        <translation>Zestaw gotowy, obrazów: %1.</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoReasons</name>
    <message>
        <source>не картинка (ожидались JPEG, PNG, BMP, GIF, WebP, TIFF, SVG или HEIC)</source>
        <translation>to nie obraz (oczekiwano JPEG, PNG, BMP, GIF, WebP, TIFF, SVG lub HEIC)</translation>
    </message>
    <message>
        <source>не открывается: это канал FIFO, а не файл картинки</source>
        <translation>nie można otworzyć: to kolejka FIFO, nie plik obrazu</translation>
    </message>
    <message>
        <source>не открывается: это сокет, а не файл картинки</source>
        <translation>nie można otworzyć: to gniazdo, nie plik obrazu</translation>
    </message>
    <message>
        <source>не открывается: это устройство, а не файл картинки</source>
        <translation>nie można otworzyć: to urządzenie, nie plik obrazu</translation>
    </message>
    <message>
        <source>не открывается: %1</source>
        <translation>nie można otworzyć: %1</translation>
    </message>
    <message>
        <source>не читается: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>пустой файл</source>
        <translation>pusty plik</translation>
    </message>
    <message>
        <source>файл слишком велик: %1 МБ, предел %2 МБ</source>
        <translation>plik za duży: %1 MB, limit to %2 MB</translation>
    </message>
    <message>
        <source>картинка слишком велика: %1 x %2 - это %3 мегапикселей, предел %4</source>
        <translation>obraz za duży: %1 x %2 to %3 megapikseli, limit to %4</translation>
    </message>
    <message>
        <source>не хватает памяти для картинки</source>
        <translation>za mało pamięci na obraz</translation>
    </message>
    <message>
        <source>повреждённая картинка: файл обрезан</source>
        <translation>uszkodzony obraz: plik jest ucięty</translation>
    </message>
    <message>
        <source>повреждённая картинка: неверная контрольная сумма (CRC) блока %1</source>
        <translation>uszkodzony obraz: zła suma kontrolna (CRC) bloku %1</translation>
    </message>
    <message>
        <source>повреждённая картинка: %1</source>
        <translation>uszkodzony obraz: %1</translation>
    </message>
    <message>
        <source>повреждённая картинка HEIC: %1</source>
        <translation>uszkodzony obraz HEIC: %1</translation>
    </message>
    <message>
        <source>повреждённая картинка SVG: %1</source>
        <translation>uszkodzony obraz SVG: %1</translation>
    </message>
    <message>
        <source>повреждённая или слишком большая картинка SVG</source>
        <translation>uszkodzony lub za duży obraz SVG</translation>
    </message>
    <message>
        <source>картинки HEIC эта сборка не читает (она собрана без libheif)</source>
        <translation>ta wersja nie czyta obrazów HEIC (zbudowana bez libheif)</translation>
    </message>
    <message>
        <source>не установлено чтение %1 (пакет %2)</source>
        <translation>brak zainstalowanego czytnika %1 (pakiet %2)</translation>
    </message>
    <message>
        <source>не удалось прочитать папку: %1</source>
        <translation>nie można odczytać folderu: %1</translation>
    </message>
    <message>
        <source>в этой папке нет картинок</source>
        <translation>brak obrazów w tym folderze</translation>
    </message>
    <message>
        <source>повреждённая картинка: длина блока вне допустимого</source>
        <translation>uszkodzony obraz: długość bloku poza zakresem</translation>
    </message>
    <message>
        <source>повреждённая картинка: неизвестный блок GIF</source>
        <translation>uszkodzony obraz: nieznany blok GIF</translation>
    </message>
    <message>
        <source>картинка SVG ссылается на другой файл (%1), а читается только то, что в ней самой</source>
        <translation>obraz SVG odwołuje się do innego pliku (%1); czytane jest tylko to, co zawiera sam</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку не в base64</source>
        <translation>obraz SVG zawiera osadzony obraz, który nie jest w base64</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку неизвестного размера</source>
        <translation>obraz SVG zawiera osadzony obraz o nieznanym rozmiarze</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенные картинки больше чем на %1 мегапикселей</source>
        <translation>obraz SVG zawiera osadzone obrazy większe niż %1 megapikseli</translation>
    </message>
    <message>
        <source>картинки HEIC здесь не читаются: не установлена libheif</source>
        <translation>obrazów HEIC nie da się tu odczytać: libheif nie jest zainstalowana</translation>
    </message>
</context>
<context>
    <name>zt::ui::QtOpenFileDialog</name>
    <message>
        <source>Библиотека картинок (*.dxg)</source>
        <translation>Biblioteka obrazów (*.dxg)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Фотографии: папка или картинки (%1)</source>
        <translation>Zdjęcia (folder lub pliki obrazów) (%1)</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Biblioteka obrazów</translation>
    </message>
</context>
<context>
    <name>zt::ui::SpinEdit</name>
    <message>
        <source>Больше</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Mniej</translation>
    </message>
</context>
<context>
    <name>zt::ui::TWebLabel</name>
    <message>
        <source>Адрес не открылся: нет программы, которая его откроет. %1</source>
        <translation>Adres się nie otworzył: brak programu, który go otworzy. %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmAbout</name>
    <message>
        <source>О программе...</source>
        <translation>O programie Zantrope</translation>
    </message>
    <message>
        <source>Картинка игры Zantrope</source>
        <translation>Obraz gry Zantrope</translation>
    </message>
    <message>
        <source>Игра 1. Zantrope</source>
        <translation>Zantrope</translation>
    </message>
    <message>
        <source>Код: Zantrope team</source>
        <translation>Kod: Zantrope team</translation>
    </message>
    <message>
        <source>(связаться с автором)</source>
        <translation>(napisz do autora)</translation>
    </message>
    <message>
        <source>Арт: Zantrope team</source>
        <translation>Grafika: Zantrope team</translation>
    </message>
    <message>
        <source>(связаться)</source>
        <translation>(napisz)</translation>
    </message>
    <message>
        <source>Спасибо всем, кто помогал испытывать игру,
и художникам команды за картинку заставки.</source>
        <translation>Dziękujemy wszystkim, którzy testowali grę,
i grafikom zespołu za obraz tytułowy.</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmBest</name>
    <message>
        <source>маленькая игра</source>
        <translation>mała plansza (4 × 4)</translation>
    </message>
    <message>
        <source>средняя игра</source>
        <translation>średnia plansza (6 × 6)</translation>
    </message>
    <message>
        <source>большая игра</source>
        <translation>duża plansza (8 × 8)</translation>
    </message>
    <message>
        <source>Лучшие игроки...</source>
        <translation>Najlepsi gracze</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации:</source>
        <translation>Najlepsi gracze w kategorii:</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Число ходов</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации: %1</source>
        <extracomment>The list&apos;s label with its category as one line, e.g. &quot;Best players: small board (4 × 4)&quot;</extracomment>
        <translation>Najlepsi gracze: %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmMain</name>
    <message>
        <source>Сделано ходов : </source>
        <translation>Wykonane ruchy: </translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Zacznij</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Лучшие из лучших...</source>
        <translation>Najlepsi gracze...</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Маленькая</source>
        <translation>Mała</translation>
    </message>
    <message>
        <source>Средняя</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Большая</source>
        <translation>Duża</translation>
    </message>
    <message>
        <source>Своя...</source>
        <translation>Własna...</translation>
    </message>
    <message>
        <source>Картинки...</source>
        <translation>Biblioteka obrazów...</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Правила игры...</source>
        <translation>Zasady gry...</translation>
    </message>
    <message>
        <source>Ощибка загрузки картинок</source>
        <extracomment>Misspelt on purpose in Russian; no need to copy the slip.</extracomment>
        <translation>Błąd wczytywania obrazów</translation>
    </message>
    <message>
        <source>Файл с картинками не найден !</source>
        <translation>Nie znaleziono pliku z obrazami!</translation>
    </message>
    <message>
        <source>Ошибка загрузки картинок</source>
        <translation>Błąd wczytywania obrazów</translation>
    </message>
    <message>
        <source>Картинки не загружены !</source>
        <translation>Obrazy nie zostały wczytane!</translation>
    </message>
    <message>
        <source>Извините, игры не будет !</source>
        <translation>Niestety, gry nie będzie!</translation>
    </message>
    <message>
        <source>Нет такого количества картинок !</source>
        <translation>Nie ma tylu obrazów!</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>В окне</source>
        <translation>W oknie</translation>
    </message>
    <message>
        <source>Масштаб %1 %</source>
        <translation>Powiększenie %1 %</translation>
    </message>
    <message>
        <source>Картинки не загружены, игры не будет. Другие картинки: Настройка, Картинки...</source>
        <translation>Obrazki nie zostały wczytane, gry nie będzie. Inne obrazki: Ustawienia, Biblioteka obrazów...</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmName</name>
    <message>
        <source>Ваше имя</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Введите ваше имя, чемпион :</source>
        <translation>Podaj imię, mistrzu:</translation>
    </message>
    <message>
        <source>Аноним</source>
        <extracomment>The name of a winner who gives none. The records keep it in Russian whatever is shown.</extracomment>
        <translation>Anonim</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmRules</name>
    <message>
        <source>Правила игры</source>
        <translation>Zasady gry</translation>
    </message>
    <message>
        <source>Правила игры :</source>
        <translation>Zasady gry:</translation>
    </message>
    <message>
        <source>На прямоугольном поле расположены карточки, лежащие лицевой стороной вниз. Ваша задача - открывая карточки попарно, открыть все игровое поле. Одновременно можно открыть только 2 карточки. Если их </source>
        <extracomment>Three lines of 376 pixels, ending mid-sentence in a blank; the next text goes on.</extracomment>
        <translation>Na prostokątnej planszy leżą płytki obrazkiem w dół. Twoim zadaniem jest odkrywać je parami, aż odkryjesz całą planszę. Naraz można odkryć tylko 2 płytki. Jeśli ich </translation>
    </message>
    <message>
        <source>лицевые стороны совпадут, карточки остаются открытыми, если нет - карточки переворачиваются обратно.</source>
        <extracomment>Two lines of 377 pixels, going on from the text above.</extracomment>
        <translation>obrazki są takie same, płytki zostają odkryte; jeśli nie, odwracają się z powrotem.</translation>
    </message>
    <message>
        <source>Удачи !</source>
        <translation>Powodzenia!</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmSetup</name>
    <message>
        <source>Настройка игры</source>
        <translation>Ustawienia gry</translation>
    </message>
    <message>
        <source>Параметры поля</source>
        <translation>Rozmiar planszy</translation>
    </message>
    <message>
        <source>Ширина :</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Высота :</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 × %2: нечётное число плиток, пары не сложатся. Ширина или высота должна быть чётной</source>
        <translation>%1 × %2: nieparzysta liczba płytek, pary się nie ułożą. Szerokość lub wysokość musi być parzysta</translation>
    </message>
</context>
</TS>
