<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>zt::ui::Application</name>
    <message>
        <source>Не удалось прочитать файл настроек %1: он больше 16 МБ</source>
        <translation>Cannot read the settings file %1: it is larger than 16 MB</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл настроек %1</source>
        <translation>Cannot read the settings file %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::BoardAccessible</name>
    <message>
        <source>колонка %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>ряд %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>Не пара, закрыты: %1</source>
        <translation>Not a pair; turned back: %1</translation>
    </message>
    <message>
        <source>Пара найдена: %1</source>
        <translation>Pair found: %1</translation>
    </message>
    <message>
        <source>Все пары найдены, игра окончена</source>
        <translation>All pairs found, game over</translation>
    </message>
    <message>
        <source>закрыта</source>
        <translation>face down</translation>
    </message>
    <message>
        <source>открыта: </source>
        <translation>face up: </translation>
    </message>
    <message>
        <source>угадана: </source>
        <translation>matched: </translation>
    </message>
    <message>
        <source>ряд %1, колонка %2: </source>
        <translation>row %1, column %2: </translation>
    </message>
    <message>
        <source>Пробел или Enter: начать игру</source>
        <translation>Space or Enter: start a game</translation>
    </message>
    <message>
        <source>Игра окончена. </source>
        <translation>Game over. </translation>
    </message>
    <message>
        <source>. Пробел или Enter: начать игру</source>
        <translation>. Space or Enter: start a game</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё раскладываются</source>
        <translation>Wait, the tiles are still being dealt</translation>
    </message>
    <message>
        <source>Эта пара уже найдена</source>
        <translation>This pair has already been found</translation>
    </message>
    <message>
        <source>Плитка ещё переворачивается</source>
        <translation>The tile is still turning</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё переворачиваются</source>
        <translation>Wait, the tiles are still turning</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>. Найдено пар: %1, осталось: %2</source>
        <translation>. Pairs found: %1, left: %2</translation>
    </message>
    <message>
        <source>Новая игра, %1 × %2</source>
        <translation>New game, %1 × %2</translation>
    </message>
</context>
<context>
    <name>zt::ui::BundledNames</name>
    <message>
        <source>пика</source>
        <translation>spade</translation>
    </message>
    <message>
        <source>сердце</source>
        <translation>heart</translation>
    </message>
    <message>
        <source>трефа</source>
        <translation>club</translation>
    </message>
    <message>
        <source>ромб</source>
        <translation>diamond</translation>
    </message>
    <message>
        <source>король</source>
        <translation>king</translation>
    </message>
    <message>
        <source>ферзь</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>ладья</source>
        <translation>rook</translation>
    </message>
    <message>
        <source>слон</source>
        <translation>bishop</translation>
    </message>
    <message>
        <source>конь</source>
        <translation>knight</translation>
    </message>
    <message>
        <source>пешка</source>
        <translation>pawn</translation>
    </message>
    <message>
        <source>солнце</source>
        <translation>sun</translation>
    </message>
    <message>
        <source>облако</source>
        <translation>cloud</translation>
    </message>
    <message>
        <source>зонт</source>
        <translation>umbrella</translation>
    </message>
    <message>
        <source>трезубец</source>
        <translation>trident</translation>
    </message>
    <message>
        <source>двойная стрелка</source>
        <translation>double arrow</translation>
    </message>
    <message>
        <source>звезда</source>
        <translation>star</translation>
    </message>
    <message>
        <source>телефон</source>
        <translation>telephone</translation>
    </message>
    <message>
        <source>чашка кофе</source>
        <translation>cup of coffee</translation>
    </message>
    <message>
        <source>кольца</source>
        <translation>rings</translation>
    </message>
    <message>
        <source>указующая рука</source>
        <translation>pointing hand</translation>
    </message>
    <message>
        <source>радиация</source>
        <translation>radiation</translation>
    </message>
    <message>
        <source>биоугроза</source>
        <translation>biohazard</translation>
    </message>
    <message>
        <source>инь-ян</source>
        <translation>yin and yang</translation>
    </message>
    <message>
        <source>улыбка</source>
        <translation>smiley</translation>
    </message>
    <message>
        <source>луна</source>
        <translation>moon</translation>
    </message>
    <message>
        <source>ноты</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>переработка</source>
        <translation>recycling</translation>
    </message>
    <message>
        <source>флаг</source>
        <translation>flag</translation>
    </message>
    <message>
        <source>якорь</source>
        <translation>anchor</translation>
    </message>
    <message>
        <source>мечи</source>
        <translation>swords</translation>
    </message>
    <message>
        <source>весы</source>
        <translation>scales</translation>
    </message>
    <message>
        <source>цветок</source>
        <translation>flower</translation>
    </message>
    <message>
        <source>шестерёнка</source>
        <translation>gear</translation>
    </message>
    <message>
        <source>атом</source>
        <translation>atom</translation>
    </message>
    <message>
        <source>лилия</source>
        <translation>fleur-de-lis</translation>
    </message>
    <message>
        <source>знак внимания</source>
        <translation>warning sign</translation>
    </message>
    <message>
        <source>молния</source>
        <translation>lightning</translation>
    </message>
    <message>
        <source>ножницы</source>
        <translation>scissors</translation>
    </message>
    <message>
        <source>самолёт</source>
        <translation>aeroplane</translation>
    </message>
    <message>
        <source>конверт</source>
        <translation>envelope</translation>
    </message>
    <message>
        <source>знак победы</source>
        <translation>victory sign</translation>
    </message>
    <message>
        <source>пишущая рука</source>
        <translation>writing hand</translation>
    </message>
    <message>
        <source>карандаш</source>
        <translation>pencil</translation>
    </message>
    <message>
        <source>галочка</source>
        <translation>tick</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>cross</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>рыба</source>
        <translation>fish</translation>
    </message>
    <message>
        <source>искра</source>
        <translation>sparkle</translation>
    </message>
    <message>
        <source>медаль</source>
        <translation>medal</translation>
    </message>
    <message>
        <source>звёздочка</source>
        <translation>asterisk</translation>
    </message>
    <message>
        <source>ромашка</source>
        <translation>daisy</translation>
    </message>
    <message>
        <source>снежинка</source>
        <translation>snowflake</translation>
    </message>
    <message>
        <source>ключ</source>
        <translation>key</translation>
    </message>
    <message>
        <source>листок</source>
        <translation>leaf</translation>
    </message>
    <message>
        <source>стрелка</source>
        <translation>arrow</translation>
    </message>
    <message>
        <source>стрелка в круге</source>
        <translation>arrow in a circle</translation>
    </message>
    <message>
        <source>петля</source>
        <translation>loop</translation>
    </message>
    <message>
        <source>домик</source>
        <translation>house</translation>
    </message>
    <message>
        <source>клавиатура</source>
        <translation>keyboard</translation>
    </message>
    <message>
        <source>кирка и молот</source>
        <translation>pick and hammer</translation>
    </message>
    <message>
        <source>перо</source>
        <translation>nib</translation>
    </message>
    <message>
        <source>жезл</source>
        <translation>caduceus</translation>
    </message>
    <message>
        <source>горячий источник</source>
        <translation>hot spring</translation>
    </message>
    <message>
        <source>галстук-бабочка</source>
        <translation>bow tie</translation>
    </message>
    <message>
        <source>шашка</source>
        <translation>draughts piece</translation>
    </message>
    <message>
        <source>кубик</source>
        <translation>die</translation>
    </message>
    <message>
        <source>бесконечность</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>мишень</source>
        <translation>target</translation>
    </message>
    <message>
        <source>шестиугольник</source>
        <translation>hexagon</translation>
    </message>
    <message>
        <source>волны</source>
        <translation>waves</translation>
    </message>
    <message>
        <source>полукруг</source>
        <translation>half circle</translation>
    </message>
    <message>
        <source>три черты</source>
        <translation>three lines</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeyboardReach</name>
    <message>
        <source>, выбрано</source>
        <translation>, chosen</translation>
    </message>
    <message>
        <source>, недоступно</source>
        <translation>, unavailable</translation>
    </message>
    <message>
        <source>Список подсказок: %1</source>
        <translation>Completions: %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeysSheet</name>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Стрелки, Home, End</source>
        <translation>Arrows, Home, End</translation>
    </message>
    <message>
        <source>выбрать плитку</source>
        <translation>choose a tile</translation>
    </message>
    <message>
        <source>Пробел, Enter</source>
        <translation>Space, Enter</translation>
    </message>
    <message>
        <source>открыть плитку; на заставке - новая игра</source>
        <translation>turn the tile over; on the title, a new game</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>new game</translation>
    </message>
    <message>
        <source>новая игра сразу, даже во время игры</source>
        <translation>new game at once, even during a game</translation>
    </message>
    <message>
        <source>показать или скрыть время игры</source>
        <translation>show or hide the game time</translation>
    </message>
    <message>
        <source>включить или выключить звук</source>
        <translation>sound on or off</translation>
    </message>
    <message>
        <source>Ctrl+Плюс, Ctrl+Минус</source>
        <translation>Ctrl+Plus, Ctrl+Minus</translation>
    </message>
    <message>
        <source>крупнее, мельче</source>
        <translation>zoom in, zoom out</translation>
    </message>
    <message>
        <source>обычный размер</source>
        <translation>actual size</translation>
    </message>
    <message>
        <source>во весь экран и обратно (и Escape)</source>
        <translation>full screen and back (also Escape)</translation>
    </message>
    <message>
        <source>меню</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>rules of the game</translation>
    </message>
    <message>
        <source>этот список клавиш</source>
        <translation>this list of keys</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>quit</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoImport</name>
    <message>
        <source>Эти картинки не прочитаны:</source>
        <translation>These pictures could not be read:</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Набор сделан из остальных: %1.</source>
        <translation>The set was made from the others: %1.</translation>
    </message>
    <message>
        <source>Для этой доски нужно картинок: %1, прочитано: %2. Добавьте ещё %3.</source>
        <translation>This board needs %1 pictures, %2 were read. Add %3 more.</translation>
    </message>
    <message>
        <source>Картинки собираются в набор...</source>
        <translation>Making a tile set from the pictures...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Картинки</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Отмена...</source>
        <translation>Cancelling...</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — это папка. Переместите или переименуйте её либо выберите фотографии с другим именем.</source>
        <translation>The set cannot be saved: %1 is a folder. Move or rename it, or choose photos with another name.</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — не библиотека картинок, файл оставлен как есть. Переместите или переименуйте его либо выберите фотографии с другим именем.</source>
        <translation>The set cannot be saved: %1 is not a picture library, and the file was left as it is. Move or rename it, or choose photos with another name.</translation>
    </message>
    <message>
        <source>Эти картинки почти одинаковы, на поле их трудно различить:</source>
        <translation>These pictures are nearly the same; they will be hard to tell apart on the board:</translation>
    </message>
    <message>
        <source>Набор готов, картинок в нём: %1.</source>
        <translation>The set is ready: %1 pictures.</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoReasons</name>
    <message>
        <source>не картинка (ожидались JPEG, PNG, BMP, GIF, WebP, TIFF, SVG или HEIC)</source>
        <translation>not a picture (JPEG, PNG, BMP, GIF, WebP, TIFF, SVG or HEIC expected)</translation>
    </message>
    <message>
        <source>не открывается: это канал FIFO, а не файл картинки</source>
        <translation>cannot open: it is a FIFO, not a picture file</translation>
    </message>
    <message>
        <source>не открывается: это сокет, а не файл картинки</source>
        <translation>cannot open: it is a socket, not a picture file</translation>
    </message>
    <message>
        <source>не открывается: это устройство, а не файл картинки</source>
        <translation>cannot open: it is a device, not a picture file</translation>
    </message>
    <message>
        <source>не открывается: %1</source>
        <translation>cannot open: %1</translation>
    </message>
    <message>
        <source>не читается: %1</source>
        <translation>cannot read: %1</translation>
    </message>
    <message>
        <source>пустой файл</source>
        <translation>empty file</translation>
    </message>
    <message>
        <source>файл слишком велик: %1 МБ, предел %2 МБ</source>
        <translation>file is too large: %1 MB, the limit is %2 MB</translation>
    </message>
    <message>
        <source>картинка слишком велика: %1 x %2 - это %3 мегапикселей, предел %4</source>
        <translation>picture is too large: %1 x %2 is %3 megapixels, the limit is %4</translation>
    </message>
    <message>
        <source>не хватает памяти для картинки</source>
        <translation>not enough memory for the picture</translation>
    </message>
    <message>
        <source>повреждённая картинка: файл обрезан</source>
        <translation>damaged picture: the file is cut short</translation>
    </message>
    <message>
        <source>повреждённая картинка: неверная контрольная сумма (CRC) блока %1</source>
        <translation>damaged picture: wrong checksum (CRC) of the %1 chunk</translation>
    </message>
    <message>
        <source>повреждённая картинка: %1</source>
        <translation>damaged picture: %1</translation>
    </message>
    <message>
        <source>повреждённая картинка HEIC: %1</source>
        <translation>damaged HEIC picture: %1</translation>
    </message>
    <message>
        <source>повреждённая картинка SVG: %1</source>
        <translation>damaged SVG picture: %1</translation>
    </message>
    <message>
        <source>повреждённая или слишком большая картинка SVG</source>
        <translation>damaged or too large SVG picture</translation>
    </message>
    <message>
        <source>картинки HEIC эта сборка не читает (она собрана без libheif)</source>
        <translation>HEIC pictures cannot be read by this build (it was made without libheif)</translation>
    </message>
    <message>
        <source>не установлено чтение %1 (пакет %2)</source>
        <translation>no reader for %1 installed (package %2)</translation>
    </message>
    <message>
        <source>не удалось прочитать папку: %1</source>
        <translation>cannot list the folder: %1</translation>
    </message>
    <message>
        <source>в этой папке нет картинок</source>
        <translation>no pictures in this folder</translation>
    </message>
    <message>
        <source>повреждённая картинка: длина блока вне допустимого</source>
        <translation>damaged picture: a chunk&apos;s length is out of range</translation>
    </message>
    <message>
        <source>повреждённая картинка: неизвестный блок GIF</source>
        <translation>damaged picture: unknown GIF block</translation>
    </message>
    <message>
        <source>картинка SVG ссылается на другой файл (%1), а читается только то, что в ней самой</source>
        <translation>SVG picture refers to another file (%1); only what is inside it is read</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку не в base64</source>
        <translation>SVG picture embeds a picture that is not in base64</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку неизвестного размера</source>
        <translation>SVG picture embeds a picture whose size cannot be read</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенные картинки больше чем на %1 мегапикселей</source>
        <translation>SVG picture embeds pictures of more than %1 megapixels</translation>
    </message>
    <message>
        <source>картинки HEIC здесь не читаются: не установлена libheif</source>
        <translation>HEIC pictures cannot be read here: libheif is not installed</translation>
    </message>
</context>
<context>
    <name>zt::ui::QtOpenFileDialog</name>
    <message>
        <source>Библиотека картинок (*.dxg)</source>
        <translation>Picture library (*.dxg)</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Picture library</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Фотографии: папка или картинки (%1)</source>
        <translation>Photos (a folder or picture files) (%1)</translation>
    </message>
</context>
<context>
    <name>zt::ui::SpinEdit</name>
    <message>
        <source>Больше</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Decrease</translation>
    </message>
</context>
<context>
    <name>zt::ui::TWebLabel</name>
    <message>
        <source>Адрес не открылся: нет программы, которая его откроет. %1</source>
        <translation>The address did not open: no program to open it. %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmAbout</name>
    <message>
        <source>О программе...</source>
        <translation>About Zantrope</translation>
    </message>
    <message>
        <source>Картинка игры Zantrope</source>
        <translation>Picture of the game Zantrope</translation>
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
        <translation>(e-mail the author)</translation>
    </message>
    <message>
        <source>Арт: Zantrope team</source>
        <translation>Art: Zantrope team</translation>
    </message>
    <message>
        <source>(связаться)</source>
        <translation>(e-mail)</translation>
    </message>
    <message>
        <source>Спасибо всем, кто помогал испытывать игру,
и художникам команды за картинку заставки.</source>
        <translation>Thanks to everyone who helped test the game,
and to the team&apos;s artists for the title picture.</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmBest</name>
    <message>
        <source>маленькая игра</source>
        <translation>small board (4 × 4)</translation>
    </message>
    <message>
        <source>средняя игра</source>
        <translation>medium board (6 × 6)</translation>
    </message>
    <message>
        <source>большая игра</source>
        <translation>large board (8 × 8)</translation>
    </message>
    <message>
        <source>Лучшие игроки...</source>
        <translation>Best Players</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации:</source>
        <translation>Best players:</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Число ходов</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации: %1</source>
        <extracomment>The list&apos;s label with its category as one line, e.g. &quot;Best players: small board (4 × 4)&quot;</extracomment>
        <translation>Best players: %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmMain</name>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Лучшие из лучших...</source>
        <translation>Best Players...</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Маленькая</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Средняя</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Большая</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Своя...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>Картинки...</source>
        <translation>Picture Library...</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Правила игры...</source>
        <translation>Rules of the Game...</translation>
    </message>
    <message>
        <source>Сделано ходов : </source>
        <translation>Moves made: </translation>
    </message>
    <message>
        <source>Ощибка загрузки картинок</source>
        <extracomment>Misspelt on purpose in Russian; no need to copy the slip.</extracomment>
        <translation>Error loading pictures</translation>
    </message>
    <message>
        <source>Файл с картинками не найден !</source>
        <translation>Picture library file not found.</translation>
    </message>
    <message>
        <source>Ошибка загрузки картинок</source>
        <translation>Error loading pictures</translation>
    </message>
    <message>
        <source>Картинки не загружены !</source>
        <translation>The library holds fewer than two pictures.</translation>
    </message>
    <message>
        <source>Извините, игры не будет !</source>
        <translation>Cannot start the game</translation>
    </message>
    <message>
        <source>Нет такого количества картинок !</source>
        <translation>The picture library has too few pictures for this board.</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>В окне</source>
        <translation>In a window</translation>
    </message>
    <message>
        <source>Масштаб %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Картинки не загружены, игры не будет. Другие картинки: Настройка, Картинки...</source>
        <translation>The pictures were not loaded, there will be no game. Other pictures: Settings, Pictures...</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmName</name>
    <message>
        <source>Ваше имя</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Введите ваше имя, чемпион :</source>
        <translation>Enter your name, champion:</translation>
    </message>
    <message>
        <source>Аноним</source>
        <extracomment>The name of a winner who gives none. The records keep it in Russian whatever is shown.</extracomment>
        <translation>Anonymous</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmRules</name>
    <message>
        <source>Правила игры</source>
        <translation>Rules of the Game</translation>
    </message>
    <message>
        <source>Правила игры :</source>
        <translation>Rules of the game:</translation>
    </message>
    <message>
        <source>На прямоугольном поле расположены карточки, лежащие лицевой стороной вниз. Ваша задача - открывая карточки попарно, открыть все игровое поле. Одновременно можно открыть только 2 карточки. Если их </source>
        <extracomment>Three lines of 376 pixels, ending mid-sentence in a blank; the next text goes on.</extracomment>
        <translation>Tiles lie face down on a rectangular board. Your task is to turn the whole board face up by turning the tiles over two at a time. Only two tiles can be face up at a time. If the pictures on the two tiles you have just turned over </translation>
    </message>
    <message>
        <source>лицевые стороны совпадут, карточки остаются открытыми, если нет - карточки переворачиваются обратно.</source>
        <extracomment>Two lines of 377 pixels, going on from the text above.</extracomment>
        <translation>match, the tiles stay face up; if not, they turn face down again.</translation>
    </message>
    <message>
        <source>Удачи !</source>
        <translation>Good luck!</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmSetup</name>
    <message>
        <source>Настройка игры</source>
        <translation>Game Settings</translation>
    </message>
    <message>
        <source>Параметры поля</source>
        <translation>Board size</translation>
    </message>
    <message>
        <source>Ширина :</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Высота :</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 × %2: нечётное число плиток, пары не сложатся. Ширина или высота должна быть чётной</source>
        <translation>%1 × %2: an odd number of tiles, the pairs will not come out. The width or the height must be even</translation>
    </message>
</context>
</TS>
