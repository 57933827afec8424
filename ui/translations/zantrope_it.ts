<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="ru_RU">
<context>
    <name>zt::ui::Application</name>
    <message>
        <source>Не удалось прочитать файл настроек %1: он больше 16 МБ</source>
        <translation>Impossibile leggere il file delle impostazioni %1: è più grande di 16 MB</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл настроек %1</source>
        <translation>Impossibile leggere il file delle impostazioni %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::BoardAccessible</name>
    <message>
        <source>колонка %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>ряд %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>Не пара, закрыты: %1</source>
        <translation>Non è una coppia, girate di nuovo: %1</translation>
    </message>
    <message>
        <source>Пара найдена: %1</source>
        <translation>Coppia trovata: %1</translation>
    </message>
    <message>
        <source>Все пары найдены, игра окончена</source>
        <translation>Tutte le coppie trovate, partita finita</translation>
    </message>
    <message>
        <source>закрыта</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>открыта: </source>
        <translation>scoperta: </translation>
    </message>
    <message>
        <source>угадана: </source>
        <translation>indovinata: </translation>
    </message>
    <message>
        <source>ряд %1, колонка %2: </source>
        <translation>riga %1, colonna %2: </translation>
    </message>
    <message>
        <source>Пробел или Enter: начать игру</source>
        <translation>Spazio o Invio: inizia una partita</translation>
    </message>
    <message>
        <source>Игра окончена. </source>
        <translation>Partita finita. </translation>
    </message>
    <message>
        <source>. Пробел или Enter: начать игру</source>
        <translation>. Spazio o Invio: inizia una partita</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё раскладываются</source>
        <translation>Attendi, le tessere sono ancora in distribuzione</translation>
    </message>
    <message>
        <source>Эта пара уже найдена</source>
        <translation>Questa coppia è già stata trovata</translation>
    </message>
    <message>
        <source>Плитка ещё переворачивается</source>
        <translation>La tessera si sta ancora girando</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё переворачиваются</source>
        <translation>Attendi, le tessere si stanno ancora girando</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Tabellone di gioco</translation>
    </message>
    <message>
        <source>. Найдено пар: %1, осталось: %2</source>
        <translation>. Coppie trovate: %1, rimaste: %2</translation>
    </message>
    <message>
        <source>Новая игра, %1 × %2</source>
        <translation>Nuova partita, %1 × %2</translation>
    </message>
</context>
<context>
    <name>zt::ui::BundledNames</name>
    <message>
        <source>пика</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>сердце</source>
        <translation>cuore</translation>
    </message>
    <message>
        <source>трефа</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>ромб</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>король</source>
        <translation>re</translation>
    </message>
    <message>
        <source>ферзь</source>
        <translation>regina</translation>
    </message>
    <message>
        <source>ладья</source>
        <translation>torre</translation>
    </message>
    <message>
        <source>слон</source>
        <translation>alfiere</translation>
    </message>
    <message>
        <source>конь</source>
        <translation>cavallo</translation>
    </message>
    <message>
        <source>пешка</source>
        <translation>pedone</translation>
    </message>
    <message>
        <source>солнце</source>
        <translation>sole</translation>
    </message>
    <message>
        <source>облако</source>
        <translation>nuvola</translation>
    </message>
    <message>
        <source>зонт</source>
        <translation>ombrello</translation>
    </message>
    <message>
        <source>трезубец</source>
        <translation>tridente</translation>
    </message>
    <message>
        <source>двойная стрелка</source>
        <translation>doppia freccia</translation>
    </message>
    <message>
        <source>звезда</source>
        <translation>stella</translation>
    </message>
    <message>
        <source>телефон</source>
        <translation>telefono</translation>
    </message>
    <message>
        <source>чашка кофе</source>
        <translation>tazzina di caffè</translation>
    </message>
    <message>
        <source>кольца</source>
        <translation>anelli</translation>
    </message>
    <message>
        <source>указующая рука</source>
        <translation>mano che indica</translation>
    </message>
    <message>
        <source>радиация</source>
        <translation>radiazione</translation>
    </message>
    <message>
        <source>биоугроза</source>
        <translation>rischio biologico</translation>
    </message>
    <message>
        <source>инь-ян</source>
        <translation>yin e yang</translation>
    </message>
    <message>
        <source>улыбка</source>
        <translation>sorriso</translation>
    </message>
    <message>
        <source>луна</source>
        <translation>luna</translation>
    </message>
    <message>
        <source>ноты</source>
        <translation>note musicali</translation>
    </message>
    <message>
        <source>переработка</source>
        <translation>riciclaggio</translation>
    </message>
    <message>
        <source>флаг</source>
        <translation>bandiera</translation>
    </message>
    <message>
        <source>якорь</source>
        <translation>ancora</translation>
    </message>
    <message>
        <source>мечи</source>
        <translation>spade</translation>
    </message>
    <message>
        <source>весы</source>
        <translation>bilancia</translation>
    </message>
    <message>
        <source>цветок</source>
        <translation>fiore</translation>
    </message>
    <message>
        <source>шестерёнка</source>
        <translation>ingranaggio</translation>
    </message>
    <message>
        <source>атом</source>
        <translation>atomo</translation>
    </message>
    <message>
        <source>лилия</source>
        <translation>giglio</translation>
    </message>
    <message>
        <source>знак внимания</source>
        <translation>segnale di pericolo</translation>
    </message>
    <message>
        <source>молния</source>
        <translation>fulmine</translation>
    </message>
    <message>
        <source>ножницы</source>
        <translation>forbici</translation>
    </message>
    <message>
        <source>самолёт</source>
        <translation>aereo</translation>
    </message>
    <message>
        <source>конверт</source>
        <translation>busta</translation>
    </message>
    <message>
        <source>знак победы</source>
        <translation>segno di vittoria</translation>
    </message>
    <message>
        <source>пишущая рука</source>
        <translation>mano che scrive</translation>
    </message>
    <message>
        <source>карандаш</source>
        <translation>matita</translation>
    </message>
    <message>
        <source>галочка</source>
        <translation>segno di spunta</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>croce</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>più</translation>
    </message>
    <message>
        <source>рыба</source>
        <translation>pesce</translation>
    </message>
    <message>
        <source>искра</source>
        <translation>scintilla</translation>
    </message>
    <message>
        <source>медаль</source>
        <translation>medaglia</translation>
    </message>
    <message>
        <source>звёздочка</source>
        <translation>asterisco</translation>
    </message>
    <message>
        <source>ромашка</source>
        <translation>margherita</translation>
    </message>
    <message>
        <source>снежинка</source>
        <translation>fiocco di neve</translation>
    </message>
    <message>
        <source>ключ</source>
        <translation>chiave</translation>
    </message>
    <message>
        <source>листок</source>
        <translation>foglia</translation>
    </message>
    <message>
        <source>стрелка</source>
        <translation>freccia</translation>
    </message>
    <message>
        <source>стрелка в круге</source>
        <translation>freccia nel cerchio</translation>
    </message>
    <message>
        <source>петля</source>
        <translation>occhiello</translation>
    </message>
    <message>
        <source>домик</source>
        <translation>casetta</translation>
    </message>
    <message>
        <source>клавиатура</source>
        <translation>tastiera</translation>
    </message>
    <message>
        <source>кирка и молот</source>
        <translation>piccone e martello</translation>
    </message>
    <message>
        <source>перо</source>
        <translation>pennino</translation>
    </message>
    <message>
        <source>жезл</source>
        <translation>caduceo</translation>
    </message>
    <message>
        <source>горячий источник</source>
        <translation>sorgente termale</translation>
    </message>
    <message>
        <source>галстук-бабочка</source>
        <translation>papillon</translation>
    </message>
    <message>
        <source>шашка</source>
        <translation>pedina di dama</translation>
    </message>
    <message>
        <source>кубик</source>
        <translation>dado</translation>
    </message>
    <message>
        <source>бесконечность</source>
        <translation>infinito</translation>
    </message>
    <message>
        <source>мишень</source>
        <translation>bersaglio</translation>
    </message>
    <message>
        <source>шестиугольник</source>
        <translation>esagono</translation>
    </message>
    <message>
        <source>волны</source>
        <translation>onde</translation>
    </message>
    <message>
        <source>полукруг</source>
        <translation>semicerchio</translation>
    </message>
    <message>
        <source>три черты</source>
        <translation>tre linee</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeyboardReach</name>
    <message>
        <source>, выбрано</source>
        <translation>, scelto</translation>
    </message>
    <message>
        <source>, недоступно</source>
        <translation>, non disponibile</translation>
    </message>
    <message>
        <source>Список подсказок: %1</source>
        <translation>Suggerimenti: %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeysSheet</name>
    <message>
        <source>Клавиши</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Стрелки, Home, End</source>
        <translation>Frecce, Home, Fine</translation>
    </message>
    <message>
        <source>выбрать плитку</source>
        <translation>scegli una tessera</translation>
    </message>
    <message>
        <source>Пробел, Enter</source>
        <translation>Spazio, Invio</translation>
    </message>
    <message>
        <source>открыть плитку; на заставке - новая игра</source>
        <translation>scopri la tessera; all’inizio: nuova partita</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>nuova partita</translation>
    </message>
    <message>
        <source>новая игра сразу, даже во время игры</source>
        <translation>nuova partita subito, anche durante il gioco</translation>
    </message>
    <message>
        <source>показать или скрыть время игры</source>
        <translation>mostra o nascondi il tempo di gioco</translation>
    </message>
    <message>
        <source>включить или выключить звук</source>
        <translation>audio sì o no</translation>
    </message>
    <message>
        <source>Ctrl+Плюс, Ctrl+Минус</source>
        <translation>Ctrl+Più, Ctrl+Meno</translation>
    </message>
    <message>
        <source>крупнее, мельче</source>
        <translation>ingrandisci, riduci</translation>
    </message>
    <message>
        <source>обычный размер</source>
        <translation>dimensione normale</translation>
    </message>
    <message>
        <source>во весь экран и обратно (и Escape)</source>
        <translation>schermo intero e ritorno (anche Esc)</translation>
    </message>
    <message>
        <source>меню</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>regole del gioco</translation>
    </message>
    <message>
        <source>этот список клавиш</source>
        <translation>questo elenco di tasti</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>esci</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoImport</name>
    <message>
        <source>Эти картинки не прочитаны:</source>
        <translation>Queste immagini non sono state lette:</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>e altre %1</translation>
    </message>
    <message>
        <source>Набор сделан из остальных: %1.</source>
        <translation>Il set è stato fatto con le altre: %1.</translation>
    </message>
    <message>
        <source>Для этой доски нужно картинок: %1, прочитано: %2. Добавьте ещё %3.</source>
        <translation>Questo tabellone richiede %1 immagini, ne sono state lette %2. Aggiungine altre %3.</translation>
    </message>
    <message>
        <source>Картинки собираются в набор...</source>
        <translation>Creazione di un set di tessere dalle immagini...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Картинки</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Отмена...</source>
        <translation>Annullamento...</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — это папка. Переместите или переименуйте её либо выберите фотографии с другим именем.</source>
        <translation>Impossibile salvare il set: %1 è una cartella. Spostala o rinominala, oppure scegli foto con un altro nome.</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — не библиотека картинок, файл оставлен как есть. Переместите или переименуйте его либо выберите фотографии с другим именем.</source>
        <translation>Impossibile salvare il set: %1 non è una libreria di immagini, il file resta com’è. Spostalo o rinominalo, oppure scegli foto con un altro nome.</translation>
    </message>
    <message>
        <source>Эти картинки почти одинаковы, на поле их трудно различить:</source>
        <translation>Queste immagini sono quasi uguali; sul tabellone sarà difficile distinguerle:</translation>
    </message>
    <message>
        <source>Набор готов, картинок в нём: %1.</source>
        <translation>Il set è pronto: %1 immagini.</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoReasons</name>
    <message>
        <source>не картинка (ожидались JPEG, PNG, BMP, GIF, WebP, TIFF, SVG или HEIC)</source>
        <translation>non è un’immagine (atteso JPEG, PNG, BMP, GIF, WebP, TIFF, SVG o HEIC)</translation>
    </message>
    <message>
        <source>не открывается: это канал FIFO, а не файл картинки</source>
        <translation>impossibile aprire: è una FIFO, non un file di immagine</translation>
    </message>
    <message>
        <source>не открывается: это сокет, а не файл картинки</source>
        <translation>impossibile aprire: è un socket, non un file di immagine</translation>
    </message>
    <message>
        <source>не открывается: это устройство, а не файл картинки</source>
        <translation>impossibile aprire: è un dispositivo, non un file di immagine</translation>
    </message>
    <message>
        <source>не открывается: %1</source>
        <translation>impossibile aprire: %1</translation>
    </message>
    <message>
        <source>не читается: %1</source>
        <translation>impossibile leggere: %1</translation>
    </message>
    <message>
        <source>пустой файл</source>
        <translation>file vuoto</translation>
    </message>
    <message>
        <source>файл слишком велик: %1 МБ, предел %2 МБ</source>
        <translation>file troppo grande: %1 MB, il limite è %2 MB</translation>
    </message>
    <message>
        <source>картинка слишком велика: %1 x %2 - это %3 мегапикселей, предел %4</source>
        <translation>immagine troppo grande: %1 x %2 sono %3 megapixel, il limite è %4</translation>
    </message>
    <message>
        <source>не хватает памяти для картинки</source>
        <translation>memoria insufficiente per l’immagine</translation>
    </message>
    <message>
        <source>повреждённая картинка: файл обрезан</source>
        <translation>immagine danneggiata: il file è troncato</translation>
    </message>
    <message>
        <source>повреждённая картинка: неверная контрольная сумма (CRC) блока %1</source>
        <translation>immagine danneggiata: checksum (CRC) del blocco %1 errato</translation>
    </message>
    <message>
        <source>повреждённая картинка: %1</source>
        <translation>immagine danneggiata: %1</translation>
    </message>
    <message>
        <source>повреждённая картинка HEIC: %1</source>
        <translation>immagine HEIC danneggiata: %1</translation>
    </message>
    <message>
        <source>повреждённая картинка SVG: %1</source>
        <translation>immagine SVG danneggiata: %1</translation>
    </message>
    <message>
        <source>повреждённая или слишком большая картинка SVG</source>
        <translation>immagine SVG danneggiata o troppo grande</translation>
    </message>
    <message>
        <source>картинки HEIC эта сборка не читает (она собрана без libheif)</source>
        <translation>questa versione non legge immagini HEIC (compilata senza libheif)</translation>
    </message>
    <message>
        <source>не установлено чтение %1 (пакет %2)</source>
        <translation>nessun lettore di %1 installato (pacchetto %2)</translation>
    </message>
    <message>
        <source>не удалось прочитать папку: %1</source>
        <translation>impossibile leggere la cartella: %1</translation>
    </message>
    <message>
        <source>в этой папке нет картинок</source>
        <translation>nessuna immagine in questa cartella</translation>
    </message>
    <message>
        <source>повреждённая картинка: длина блока вне допустимого</source>
        <translation>immagine danneggiata: la lunghezza di un blocco è fuori intervallo</translation>
    </message>
    <message>
        <source>повреждённая картинка: неизвестный блок GIF</source>
        <translation>immagine danneggiata: blocco GIF sconosciuto</translation>
    </message>
    <message>
        <source>картинка SVG ссылается на другой файл (%1), а читается только то, что в ней самой</source>
        <translation>l’immagine SVG rimanda a un altro file (%1); si legge solo ciò che contiene</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку не в base64</source>
        <translation>l’immagine SVG incorpora un’immagine che non è in base64</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку неизвестного размера</source>
        <translation>l’immagine SVG incorpora un’immagine di dimensioni sconosciute</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенные картинки больше чем на %1 мегапикселей</source>
        <translation>l’immagine SVG incorpora immagini di oltre %1 megapixel</translation>
    </message>
    <message>
        <source>картинки HEIC здесь не читаются: не установлена libheif</source>
        <translation>qui le immagini HEIC non si possono leggere: libheif non è installata</translation>
    </message>
</context>
<context>
    <name>zt::ui::QtOpenFileDialog</name>
    <message>
        <source>Библиотека картинок (*.dxg)</source>
        <translation>Libreria di immagini (*.dxg)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Фотографии: папка или картинки (%1)</source>
        <translation>Foto (una cartella o file di immagine) (%1)</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Libreria di immagini</translation>
    </message>
</context>
<context>
    <name>zt::ui::SpinEdit</name>
    <message>
        <source>Больше</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Diminuisci</translation>
    </message>
</context>
<context>
    <name>zt::ui::TWebLabel</name>
    <message>
        <source>Адрес не открылся: нет программы, которая его откроет. %1</source>
        <translation>L’indirizzo non si è aperto: nessun programma per aprirlo. %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmAbout</name>
    <message>
        <source>О программе...</source>
        <translation>Informazioni su Zantrope</translation>
    </message>
    <message>
        <source>Картинка игры Zantrope</source>
        <translation>Immagine del gioco Zantrope</translation>
    </message>
    <message>
        <source>Игра 1. Zantrope</source>
        <translation>Zantrope</translation>
    </message>
    <message>
        <source>Код: Zantrope team</source>
        <translation>Codice: Zantrope team</translation>
    </message>
    <message>
        <source>(связаться с автором)</source>
        <translation>(scrivi all’autore)</translation>
    </message>
    <message>
        <source>Арт: Zantrope team</source>
        <translation>Grafica: Zantrope team</translation>
    </message>
    <message>
        <source>(связаться)</source>
        <translation>(scrivi)</translation>
    </message>
    <message>
        <source>Спасибо всем, кто помогал испытывать игру,
и художникам команды за картинку заставки.</source>
        <translation>Grazie a tutti quelli che hanno provato il gioco,
e agli artisti del team per l’immagine iniziale.</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmBest</name>
    <message>
        <source>маленькая игра</source>
        <translation>tabellone piccolo (4 × 4)</translation>
    </message>
    <message>
        <source>средняя игра</source>
        <translation>tabellone medio (6 × 6)</translation>
    </message>
    <message>
        <source>большая игра</source>
        <translation>tabellone grande (8 × 8)</translation>
    </message>
    <message>
        <source>Лучшие игроки...</source>
        <translation>Migliori giocatori</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации:</source>
        <translation>Migliori giocatori, categoria:</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Число ходов</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации: %1</source>
        <extracomment>The list&apos;s label with its category as one line, e.g. &quot;Best players: small board (4 × 4)&quot;</extracomment>
        <translation>Migliori giocatori: %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmMain</name>
    <message>
        <source>Сделано ходов : </source>
        <translation>Mosse fatte: </translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Лучшие из лучших...</source>
        <translation>Migliori giocatori...</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Маленькая</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Средняя</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Большая</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Своя...</source>
        <translation>Personalizzata...</translation>
    </message>
    <message>
        <source>Картинки...</source>
        <translation>Libreria di immagini...</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Правила игры...</source>
        <translation>Regole del gioco...</translation>
    </message>
    <message>
        <source>Ощибка загрузки картинок</source>
        <extracomment>Misspelt on purpose in Russian; no need to copy the slip.</extracomment>
        <translation>Errore di caricamento delle immagini</translation>
    </message>
    <message>
        <source>Файл с картинками не найден !</source>
        <translation>File delle immagini non trovato!</translation>
    </message>
    <message>
        <source>Ошибка загрузки картинок</source>
        <translation>Errore di caricamento delle immagini</translation>
    </message>
    <message>
        <source>Картинки не загружены !</source>
        <translation>Le immagini non sono state caricate!</translation>
    </message>
    <message>
        <source>Извините, игры не будет !</source>
        <translation>Spiacenti, niente partita!</translation>
    </message>
    <message>
        <source>Нет такого количества картинок !</source>
        <translation>Non ci sono così tante immagini!</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>В окне</source>
        <translation>In una finestra</translation>
    </message>
    <message>
        <source>Масштаб %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Картинки не загружены, игры не будет. Другие картинки: Настройка, Картинки...</source>
        <translation>Le immagini non sono state caricate, niente partita. Altre immagini: Impostazioni, Libreria di immagini...</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmName</name>
    <message>
        <source>Ваше имя</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Введите ваше имя, чемпион :</source>
        <translation>Scrivi il tuo nome, campione:</translation>
    </message>
    <message>
        <source>Аноним</source>
        <extracomment>The name of a winner who gives none. The records keep it in Russian whatever is shown.</extracomment>
        <translation>Anonimo</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmRules</name>
    <message>
        <source>Правила игры</source>
        <translation>Regole del gioco</translation>
    </message>
    <message>
        <source>Правила игры :</source>
        <translation>Regole del gioco:</translation>
    </message>
    <message>
        <source>На прямоугольном поле расположены карточки, лежащие лицевой стороной вниз. Ваша задача - открывая карточки попарно, открыть все игровое поле. Одновременно можно открыть только 2 карточки. Если их </source>
        <extracomment>Three lines of 376 pixels, ending mid-sentence in a blank; the next text goes on.</extracomment>
        <translation>Su un tabellone rettangolare ci sono tessere coperte. Il tuo compito è scoprirle a coppie fino a scoprire tutto il tabellone. Si possono scoprire solo 2 tessere alla volta. Se le loro </translation>
    </message>
    <message>
        <source>лицевые стороны совпадут, карточки остаются открытыми, если нет - карточки переворачиваются обратно.</source>
        <extracomment>Two lines of 377 pixels, going on from the text above.</extracomment>
        <translation>immagini coincidono, le tessere restano scoperte; altrimenti si girano di nuovo.</translation>
    </message>
    <message>
        <source>Удачи !</source>
        <translation>Buona fortuna!</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmSetup</name>
    <message>
        <source>Настройка игры</source>
        <translation>Impostazioni del gioco</translation>
    </message>
    <message>
        <source>Параметры поля</source>
        <translation>Dimensioni del tabellone</translation>
    </message>
    <message>
        <source>Ширина :</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Высота :</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 × %2: нечётное число плиток, пары не сложатся. Ширина или высота должна быть чётной</source>
        <translation>%1 × %2: numero dispari di tessere, le coppie non tornano. La larghezza o l’altezza deve essere pari</translation>
    </message>
</context>
</TS>
