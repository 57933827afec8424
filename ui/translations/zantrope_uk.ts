<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru_RU">
<context>
    <name>zt::ui::Application</name>
    <message>
        <source>Не удалось прочитать файл настроек %1: он больше 16 МБ</source>
        <translation>Не вдалося прочитати файл налаштувань %1: він більший за 16 МБ</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл настроек %1</source>
        <translation>Не вдалося прочитати файл налаштувань %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::BoardAccessible</name>
    <message>
        <source>колонка %1</source>
        <translation>стовпець %1</translation>
    </message>
    <message>
        <source>ряд %1</source>
        <translation>ряд %1</translation>
    </message>
    <message>
        <source>Не пара, закрыты: %1</source>
        <translation>Не пара, закрито: %1</translation>
    </message>
    <message>
        <source>Пара найдена: %1</source>
        <translation>Пару знайдено: %1</translation>
    </message>
    <message>
        <source>Все пары найдены, игра окончена</source>
        <translation>Усі пари знайдено, гру закінчено</translation>
    </message>
    <message>
        <source>закрыта</source>
        <translation>закрита</translation>
    </message>
    <message>
        <source>открыта: </source>
        <translation>відкрита: </translation>
    </message>
    <message>
        <source>угадана: </source>
        <translation>вгадана: </translation>
    </message>
    <message>
        <source>ряд %1, колонка %2: </source>
        <translation>ряд %1, стовпець %2: </translation>
    </message>
    <message>
        <source>Пробел или Enter: начать игру</source>
        <translation>Пробіл або Enter: почати гру</translation>
    </message>
    <message>
        <source>Игра окончена. </source>
        <translation>Гру закінчено. </translation>
    </message>
    <message>
        <source>. Пробел или Enter: начать игру</source>
        <translation>. Пробіл або Enter: почати гру</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё раскладываются</source>
        <translation>Зачекайте, плитки ще розкладаються</translation>
    </message>
    <message>
        <source>Эта пара уже найдена</source>
        <translation>Цю пару вже знайдено</translation>
    </message>
    <message>
        <source>Плитка ещё переворачивается</source>
        <translation>Плитка ще перевертається</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё переворачиваются</source>
        <translation>Зачекайте, плитки ще перевертаються</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>. Найдено пар: %1, осталось: %2</source>
        <translation>. Знайдено пар: %1, лишилося: %2</translation>
    </message>
    <message>
        <source>Новая игра, %1 × %2</source>
        <translation>Нова гра, %1 × %2</translation>
    </message>
</context>
<context>
    <name>zt::ui::BundledNames</name>
    <message>
        <source>пика</source>
        <translation>піка</translation>
    </message>
    <message>
        <source>сердце</source>
        <translation>серце</translation>
    </message>
    <message>
        <source>трефа</source>
        <translation>трефи</translation>
    </message>
    <message>
        <source>ромб</source>
        <translation>ромб</translation>
    </message>
    <message>
        <source>король</source>
        <translation>король</translation>
    </message>
    <message>
        <source>ферзь</source>
        <translation>ферзь</translation>
    </message>
    <message>
        <source>ладья</source>
        <translation>тура</translation>
    </message>
    <message>
        <source>слон</source>
        <translation>слон</translation>
    </message>
    <message>
        <source>конь</source>
        <translation>кінь</translation>
    </message>
    <message>
        <source>пешка</source>
        <translation>пішак</translation>
    </message>
    <message>
        <source>солнце</source>
        <translation>сонце</translation>
    </message>
    <message>
        <source>облако</source>
        <translation>хмара</translation>
    </message>
    <message>
        <source>зонт</source>
        <translation>парасолька</translation>
    </message>
    <message>
        <source>трезубец</source>
        <translation>тризуб</translation>
    </message>
    <message>
        <source>двойная стрелка</source>
        <translation>подвійна стрілка</translation>
    </message>
    <message>
        <source>звезда</source>
        <translation>зірка</translation>
    </message>
    <message>
        <source>телефон</source>
        <translation>телефон</translation>
    </message>
    <message>
        <source>чашка кофе</source>
        <translation>чашка кави</translation>
    </message>
    <message>
        <source>кольца</source>
        <translation>кільця</translation>
    </message>
    <message>
        <source>указующая рука</source>
        <translation>вказівна рука</translation>
    </message>
    <message>
        <source>радиация</source>
        <translation>радіація</translation>
    </message>
    <message>
        <source>биоугроза</source>
        <translation>біозагроза</translation>
    </message>
    <message>
        <source>инь-ян</source>
        <translation>інь-ян</translation>
    </message>
    <message>
        <source>улыбка</source>
        <translation>усмішка</translation>
    </message>
    <message>
        <source>луна</source>
        <translation>місяць</translation>
    </message>
    <message>
        <source>ноты</source>
        <translation>ноти</translation>
    </message>
    <message>
        <source>переработка</source>
        <translation>переробка</translation>
    </message>
    <message>
        <source>флаг</source>
        <translation>прапор</translation>
    </message>
    <message>
        <source>якорь</source>
        <translation>якір</translation>
    </message>
    <message>
        <source>мечи</source>
        <translation>мечі</translation>
    </message>
    <message>
        <source>весы</source>
        <translation>терези</translation>
    </message>
    <message>
        <source>цветок</source>
        <translation>квітка</translation>
    </message>
    <message>
        <source>шестерёнка</source>
        <translation>шестерня</translation>
    </message>
    <message>
        <source>атом</source>
        <translation>атом</translation>
    </message>
    <message>
        <source>лилия</source>
        <translation>лілія</translation>
    </message>
    <message>
        <source>знак внимания</source>
        <translation>знак уваги</translation>
    </message>
    <message>
        <source>молния</source>
        <translation>блискавка</translation>
    </message>
    <message>
        <source>ножницы</source>
        <translation>ножиці</translation>
    </message>
    <message>
        <source>самолёт</source>
        <translation>літак</translation>
    </message>
    <message>
        <source>конверт</source>
        <translation>конверт</translation>
    </message>
    <message>
        <source>знак победы</source>
        <translation>знак перемоги</translation>
    </message>
    <message>
        <source>пишущая рука</source>
        <translation>рука, що пише</translation>
    </message>
    <message>
        <source>карандаш</source>
        <translation>олівець</translation>
    </message>
    <message>
        <source>галочка</source>
        <translation>галочка</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>хрестик</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>рыба</source>
        <translation>риба</translation>
    </message>
    <message>
        <source>искра</source>
        <translation>іскра</translation>
    </message>
    <message>
        <source>медаль</source>
        <translation>медаль</translation>
    </message>
    <message>
        <source>звёздочка</source>
        <translation>зірочка</translation>
    </message>
    <message>
        <source>ромашка</source>
        <translation>ромашка</translation>
    </message>
    <message>
        <source>снежинка</source>
        <translation>сніжинка</translation>
    </message>
    <message>
        <source>ключ</source>
        <translation>ключ</translation>
    </message>
    <message>
        <source>листок</source>
        <translation>листок</translation>
    </message>
    <message>
        <source>стрелка</source>
        <translation>стрілка</translation>
    </message>
    <message>
        <source>стрелка в круге</source>
        <translation>стрілка в колі</translation>
    </message>
    <message>
        <source>петля</source>
        <translation>петля</translation>
    </message>
    <message>
        <source>домик</source>
        <translation>будиночок</translation>
    </message>
    <message>
        <source>клавиатура</source>
        <translation>клавіатура</translation>
    </message>
    <message>
        <source>кирка и молот</source>
        <translation>кайло і молот</translation>
    </message>
    <message>
        <source>перо</source>
        <translation>перо</translation>
    </message>
    <message>
        <source>жезл</source>
        <translation>жезл</translation>
    </message>
    <message>
        <source>горячий источник</source>
        <translation>гаряче джерело</translation>
    </message>
    <message>
        <source>галстук-бабочка</source>
        <translation>краватка-метелик</translation>
    </message>
    <message>
        <source>шашка</source>
        <translation>шашка</translation>
    </message>
    <message>
        <source>кубик</source>
        <translation>кубик</translation>
    </message>
    <message>
        <source>бесконечность</source>
        <translation>нескінченність</translation>
    </message>
    <message>
        <source>мишень</source>
        <translation>мішень</translation>
    </message>
    <message>
        <source>шестиугольник</source>
        <translation>шестикутник</translation>
    </message>
    <message>
        <source>волны</source>
        <translation>хвилі</translation>
    </message>
    <message>
        <source>полукруг</source>
        <translation>півколо</translation>
    </message>
    <message>
        <source>три черты</source>
        <translation>три риски</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeyboardReach</name>
    <message>
        <source>, выбрано</source>
        <translation>, вибрано</translation>
    </message>
    <message>
        <source>, недоступно</source>
        <translation>, неактивно</translation>
    </message>
    <message>
        <source>Список подсказок: %1</source>
        <translation>Список підказок: %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeysSheet</name>
    <message>
        <source>Клавиши</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Стрелки, Home, End</source>
        <translation>Стрілки, Home, End</translation>
    </message>
    <message>
        <source>выбрать плитку</source>
        <translation>вибрати плитку</translation>
    </message>
    <message>
        <source>Пробел, Enter</source>
        <translation>Пробіл, Enter</translation>
    </message>
    <message>
        <source>открыть плитку; на заставке - новая игра</source>
        <translation>відкрити плитку; на заставці - нова гра</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>нова гра</translation>
    </message>
    <message>
        <source>новая игра сразу, даже во время игры</source>
        <translation>нова гра одразу, навіть під час гри</translation>
    </message>
    <message>
        <source>показать или скрыть время игры</source>
        <translation>показати або сховати час гри</translation>
    </message>
    <message>
        <source>включить или выключить звук</source>
        <translation>увімкнути або вимкнути звук</translation>
    </message>
    <message>
        <source>Ctrl+Плюс, Ctrl+Минус</source>
        <translation>Ctrl+Плюс, Ctrl+Мінус</translation>
    </message>
    <message>
        <source>крупнее, мельче</source>
        <translation>більше, менше</translation>
    </message>
    <message>
        <source>обычный размер</source>
        <translation>звичайний розмір</translation>
    </message>
    <message>
        <source>во весь экран и обратно (и Escape)</source>
        <translation>на весь екран і назад (також Escape)</translation>
    </message>
    <message>
        <source>меню</source>
        <translation>меню</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>правила гри</translation>
    </message>
    <message>
        <source>этот список клавиш</source>
        <translation>цей список клавіш</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>вихід</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoImport</name>
    <message>
        <source>Эти картинки не прочитаны:</source>
        <translation>Ці картинки не прочитано:</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>і ще %1</translation>
    </message>
    <message>
        <source>Набор сделан из остальных: %1.</source>
        <translation>Набір зроблено з решти: %1.</translation>
    </message>
    <message>
        <source>Для этой доски нужно картинок: %1, прочитано: %2. Добавьте ещё %3.</source>
        <translation>Для цього поля потрібно картинок: %1, прочитано: %2. Додайте ще %3.</translation>
    </message>
    <message>
        <source>Картинки собираются в набор...</source>
        <translation>Картинки збираються в набір...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Картинки</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Отмена...</source>
        <translation>Скасування...</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — это папка. Переместите или переименуйте её либо выберите фотографии с другим именем.</source>
        <translation>Набір не можна зберегти: %1 — це тека. Перемістіть або перейменуйте її чи виберіть фотографії з іншою назвою.</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — не библиотека картинок, файл оставлен как есть. Переместите или переименуйте его либо выберите фотографии с другим именем.</source>
        <translation>Набір не можна зберегти: %1 — не бібліотека картинок, файл залишено як є. Перемістіть або перейменуйте його чи виберіть фотографії з іншою назвою.</translation>
    </message>
    <message>
        <source>Эти картинки почти одинаковы, на поле их трудно различить:</source>
        <translation>Ці картинки майже однакові, на полі їх важко розрізнити:</translation>
    </message>
    <message>
        <source>Набор готов, картинок в нём: %1.</source>
        <translation>Набір готовий, картинок у ньому: %1.</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoReasons</name>
    <message>
        <source>не картинка (ожидались JPEG, PNG, BMP, GIF, WebP, TIFF, SVG или HEIC)</source>
        <translation>не картинка (очікувалися JPEG, PNG, BMP, GIF, WebP, TIFF, SVG або HEIC)</translation>
    </message>
    <message>
        <source>не открывается: это канал FIFO, а не файл картинки</source>
        <translation>не відкривається: це канал FIFO, а не файл картинки</translation>
    </message>
    <message>
        <source>не открывается: это сокет, а не файл картинки</source>
        <translation>не відкривається: це сокет, а не файл картинки</translation>
    </message>
    <message>
        <source>не открывается: это устройство, а не файл картинки</source>
        <translation>не відкривається: це пристрій, а не файл картинки</translation>
    </message>
    <message>
        <source>не открывается: %1</source>
        <translation>не відкривається: %1</translation>
    </message>
    <message>
        <source>не читается: %1</source>
        <translation>не читається: %1</translation>
    </message>
    <message>
        <source>пустой файл</source>
        <translation>порожній файл</translation>
    </message>
    <message>
        <source>файл слишком велик: %1 МБ, предел %2 МБ</source>
        <translation>файл завеликий: %1 МБ, межа %2 МБ</translation>
    </message>
    <message>
        <source>картинка слишком велика: %1 x %2 - это %3 мегапикселей, предел %4</source>
        <translation>картинка завелика: %1 x %2 - це %3 мегапікселів, межа %4</translation>
    </message>
    <message>
        <source>не хватает памяти для картинки</source>
        <translation>бракує пам’яті для картинки</translation>
    </message>
    <message>
        <source>повреждённая картинка: файл обрезан</source>
        <translation>пошкоджена картинка: файл обрізано</translation>
    </message>
    <message>
        <source>повреждённая картинка: неверная контрольная сумма (CRC) блока %1</source>
        <translation>пошкоджена картинка: хибна контрольна сума (CRC) блоку %1</translation>
    </message>
    <message>
        <source>повреждённая картинка: %1</source>
        <translation>пошкоджена картинка: %1</translation>
    </message>
    <message>
        <source>повреждённая картинка HEIC: %1</source>
        <translation>пошкоджена картинка HEIC: %1</translation>
    </message>
    <message>
        <source>повреждённая картинка SVG: %1</source>
        <translation>пошкоджена картинка SVG: %1</translation>
    </message>
    <message>
        <source>повреждённая или слишком большая картинка SVG</source>
        <translation>пошкоджена або завелика картинка SVG</translation>
    </message>
    <message>
        <source>картинки HEIC эта сборка не читает (она собрана без libheif)</source>
        <translation>ця збірка не читає картинки HEIC (зібрана без libheif)</translation>
    </message>
    <message>
        <source>не установлено чтение %1 (пакет %2)</source>
        <translation>не встановлено читання %1 (пакет %2)</translation>
    </message>
    <message>
        <source>не удалось прочитать папку: %1</source>
        <translation>не вдалося прочитати теку: %1</translation>
    </message>
    <message>
        <source>в этой папке нет картинок</source>
        <translation>у цій теці немає картинок</translation>
    </message>
    <message>
        <source>повреждённая картинка: длина блока вне допустимого</source>
        <translation>пошкоджена картинка: довжина блоку поза межами</translation>
    </message>
    <message>
        <source>повреждённая картинка: неизвестный блок GIF</source>
        <translation>пошкоджена картинка: невідомий блок GIF</translation>
    </message>
    <message>
        <source>картинка SVG ссылается на другой файл (%1), а читается только то, что в ней самой</source>
        <translation>картинка SVG посилається на інший файл (%1), а читається лише те, що в ній самій</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку не в base64</source>
        <translation>картинка SVG містить вкладену картинку не в base64</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку неизвестного размера</source>
        <translation>картинка SVG містить вкладену картинку невідомого розміру</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенные картинки больше чем на %1 мегапикселей</source>
        <translation>картинка SVG містить вкладені картинки понад %1 мегапікселів</translation>
    </message>
    <message>
        <source>картинки HEIC здесь не читаются: не установлена libheif</source>
        <translation>картинки HEIC тут не читаються: не встановлено libheif</translation>
    </message>
</context>
<context>
    <name>zt::ui::QtOpenFileDialog</name>
    <message>
        <source>Библиотека картинок (*.dxg)</source>
        <translation>Бібліотека картинок (*.dxg)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Фотографии: папка или картинки (%1)</source>
        <translation>Фотографії (тека або файли картинок) (%1)</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Бібліотека картинок</translation>
    </message>
</context>
<context>
    <name>zt::ui::SpinEdit</name>
    <message>
        <source>Больше</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Менше</translation>
    </message>
</context>
<context>
    <name>zt::ui::TWebLabel</name>
    <message>
        <source>Адрес не открылся: нет программы, которая его откроет. %1</source>
        <translation>Адреса не відкрилася: немає програми, яка її відкриє. %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmAbout</name>
    <message>
        <source>О программе...</source>
        <translation>Про Zantrope</translation>
    </message>
    <message>
        <source>Картинка игры Zantrope</source>
        <translation>Картинка гри Zantrope</translation>
    </message>
    <message>
        <source>Игра 1. Zantrope</source>
        <translation>Zantrope</translation>
    </message>
    <message>
        <source>Код: Zantrope team</source>
        <translation>Код: Zantrope team</translation>
    </message>
    <message>
        <source>(связаться с автором)</source>
        <translation>(написати авторові)</translation>
    </message>
    <message>
        <source>Арт: Zantrope team</source>
        <translation>Графіка: Zantrope team</translation>
    </message>
    <message>
        <source>(связаться)</source>
        <translation>(написати)</translation>
    </message>
    <message>
        <source>Спасибо всем, кто помогал испытывать игру,
и художникам команды за картинку заставки.</source>
        <translation>Дякуємо всім, хто допомагав випробовувати гру,
і художникам команди за картинку заставки.</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmBest</name>
    <message>
        <source>маленькая игра</source>
        <translation>мале поле (4 × 4)</translation>
    </message>
    <message>
        <source>средняя игра</source>
        <translation>середнє поле (6 × 6)</translation>
    </message>
    <message>
        <source>большая игра</source>
        <translation>велике поле (8 × 8)</translation>
    </message>
    <message>
        <source>Лучшие игроки...</source>
        <translation>Найкращі гравці</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации:</source>
        <translation>Найкращі гравці в номінації:</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Число ходов</source>
        <translation>Ходи</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации: %1</source>
        <extracomment>The list&apos;s label with its category as one line, e.g. &quot;Best players: small board (4 × 4)&quot;</extracomment>
        <translation>Найкращі гравці: %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmMain</name>
    <message>
        <source>Сделано ходов : </source>
        <translation>Зроблено ходів: </translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Лучшие из лучших...</source>
        <translation>Найкращі гравці...</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Маленькая</source>
        <translation>Мала</translation>
    </message>
    <message>
        <source>Средняя</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>Большая</source>
        <translation>Велика</translation>
    </message>
    <message>
        <source>Своя...</source>
        <translation>Своя...</translation>
    </message>
    <message>
        <source>Картинки...</source>
        <translation>Бібліотека картинок...</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Правила игры...</source>
        <translation>Правила гри...</translation>
    </message>
    <message>
        <source>Ощибка загрузки картинок</source>
        <extracomment>Misspelt on purpose in Russian; no need to copy the slip.</extracomment>
        <translation>Помилка завантаження картинок</translation>
    </message>
    <message>
        <source>Файл с картинками не найден !</source>
        <translation>Файл з картинками не знайдено!</translation>
    </message>
    <message>
        <source>Ошибка загрузки картинок</source>
        <translation>Помилка завантаження картинок</translation>
    </message>
    <message>
        <source>Картинки не загружены !</source>
        <translation>Картинки не завантажено!</translation>
    </message>
    <message>
        <source>Извините, игры не будет !</source>
        <translation>Вибачте, гри не буде!</translation>
    </message>
    <message>
        <source>Нет такого количества картинок !</source>
        <translation>Немає стільки картинок!</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>В окне</source>
        <translation>У вікні</translation>
    </message>
    <message>
        <source>Масштаб %1 %</source>
        <translation>Збільшення %1 %</translation>
    </message>
    <message>
        <source>Картинки не загружены, игры не будет. Другие картинки: Настройка, Картинки...</source>
        <translation>Картинки не завантажено, гри не буде. Інші картинки: Налаштування, Бібліотека картинок...</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmName</name>
    <message>
        <source>Ваше имя</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>Введите ваше имя, чемпион :</source>
        <translation>Введіть ваше ім’я, чемпіоне:</translation>
    </message>
    <message>
        <source>Аноним</source>
        <extracomment>The name of a winner who gives none. The records keep it in Russian whatever is shown.</extracomment>
        <translation>Анонім</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmRules</name>
    <message>
        <source>Правила игры</source>
        <translation>Правила гри</translation>
    </message>
    <message>
        <source>Правила игры :</source>
        <translation>Правила гри:</translation>
    </message>
    <message>
        <source>На прямоугольном поле расположены карточки, лежащие лицевой стороной вниз. Ваша задача - открывая карточки попарно, открыть все игровое поле. Одновременно можно открыть только 2 карточки. Если их </source>
        <extracomment>Three lines of 376 pixels, ending mid-sentence in a blank; the next text goes on.</extracomment>
        <translation>На прямокутному полі лежать плитки лицьовим боком донизу. Ваше завдання - відкриваючи плитки попарно, відкрити все ігрове поле. Одночасно можна відкрити лише 2 плитки. Якщо їхні </translation>
    </message>
    <message>
        <source>лицевые стороны совпадут, карточки остаются открытыми, если нет - карточки переворачиваются обратно.</source>
        <extracomment>Two lines of 377 pixels, going on from the text above.</extracomment>
        <translation>лицьові боки збігаються, плитки залишаються відкритими, якщо ні - плитки перевертаються назад.</translation>
    </message>
    <message>
        <source>Удачи !</source>
        <translation>Удачі!</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmSetup</name>
    <message>
        <source>Настройка игры</source>
        <translation>Налаштування гри</translation>
    </message>
    <message>
        <source>Параметры поля</source>
        <translation>Параметри поля</translation>
    </message>
    <message>
        <source>Ширина :</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Высота :</source>
        <translation>Висота:</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>%1 × %2: нечётное число плиток, пары не сложатся. Ширина или высота должна быть чётной</source>
        <translation>%1 × %2: непарна кількість плиток, пари не складуться. Ширина або висота має бути парною</translation>
    </message>
</context>
</TS>
