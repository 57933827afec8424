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
        <translation>Not a pair, closed: %1</translation>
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
        <translation>closed</translation>
    </message>
    <message>
        <source>открыта: </source>
        <translation>open: </translation>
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
        <translation>This pair is already found</translation>
    </message>
    <message>
        <source>Плитка ещё переворачивается</source>
        <translation>The tile is still turning</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё переворачиваются</source>
        <translation>Wait, the tiles are still turning</translation>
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
        <translation>Making a set of the pictures...</translation>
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
        <translation>The set cannot be saved: %1 is a folder. Move or rename it, or choose photos of another name.</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — не библиотека картинок, файл оставлен как есть. Переместите или переименуйте его либо выберите фотографии с другим именем.</source>
        <translation>The set cannot be saved: %1 is not a picture library; the file was left as it was. Move or rename it, or choose photos of another name.</translation>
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
        <translation>Photos: a folder or pictures (%1)</translation>
    </message>
</context>
<context>
    <name>zt::ui::SpinEdit</name>
    <message>
        <source>Больше</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Less</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmAbout</name>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Картинка игры Zantrope</source>
        <translation>Picture of the game Zantrope</translation>
    </message>
    <message>
        <source>Игра 1. Zantrope</source>
        <translation>Game 1. Zantrope</translation>
    </message>
    <message>
        <source>Код: Zantrope team</source>
        <translation>Dev: Zantrope team</translation>
    </message>
    <message>
        <source>(связаться с автором)</source>
        <translation>(write to the author)</translation>
    </message>
    <message>
        <source>Арт: Zantrope team</source>
        <translation>Art: Zantrope team</translation>
    </message>
    <message>
        <source>(связаться)</source>
        <translation>(write)</translation>
    </message>
    <message>
        <source>Спасибо всем, кто помогал испытывать игру,
и художникам команды за картинку заставки.</source>
        <translation>Thanks to everyone who helped to test the game,
and to the team&apos;s artists for the title picture.</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmBest</name>
    <message>
        <source>маленькая игра</source>
        <translation>small game</translation>
    </message>
    <message>
        <source>средняя игра</source>
        <translation>medium game</translation>
    </message>
    <message>
        <source>большая игра</source>
        <translation>large game</translation>
    </message>
    <message>
        <source>Лучшие игроки...</source>
        <translation>Best players...</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации:</source>
        <translation>Best players in category:</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Число ходов</source>
        <translation>Moves</translation>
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
        <translation>Best of the best...</translation>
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
        <translation>Pictures...</translation>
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
        <translation>Rules of the game...</translation>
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
        <translation>The picture file was not found!</translation>
    </message>
    <message>
        <source>Ошибка загрузки картинок</source>
        <translation>Error loading pictures</translation>
    </message>
    <message>
        <source>Картинки не загружены !</source>
        <translation>The pictures were not loaded!</translation>
    </message>
    <message>
        <source>Извините, игры не будет !</source>
        <translation>Sorry, there will be no game!</translation>
    </message>
    <message>
        <source>Нет такого количества картинок !</source>
        <translation>There are not that many pictures!</translation>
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
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Правила игры :</source>
        <translation>Rules of the game:</translation>
    </message>
    <message>
        <source>На прямоугольном поле расположены карточки, лежащие лицевой стороной вниз. Ваша задача - открывая карточки попарно, открыть все игровое поле. Одновременно можно открыть только 2 карточки. Если их </source>
        <extracomment>Three lines of 376 pixels, ending mid-sentence in a blank; the next text goes on.</extracomment>
        <translation>Cards lie face down on a rectangular board. Your task is to turn the whole board face up by opening the cards two at a time. Only 2 cards can be open at once. If the pictures on the faces of the two cards you have just opened </translation>
    </message>
    <message>
        <source>лицевые стороны совпадут, карточки остаются открытыми, если нет - карточки переворачиваются обратно.</source>
        <extracomment>Two lines of 377 pixels, going on from the text above.</extracomment>
        <translation>match, the cards stay open; if not, they are turned face down again.</translation>
    </message>
    <message>
        <source>Удачи !</source>
        <translation>Have fun!</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmSetup</name>
    <message>
        <source>Настройка игры</source>
        <translation>Game settings</translation>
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
</context>
</TS>
