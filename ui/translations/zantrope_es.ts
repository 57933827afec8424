<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ru_RU">
<context>
    <name>zt::ui::Application</name>
    <message>
        <source>Не удалось прочитать файл настроек %1: он больше 16 МБ</source>
        <translation>No se puede leer el archivo de ajustes %1: ocupa más de 16 MB</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл настроек %1</source>
        <translation>No se puede leer el archivo de ajustes %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::BoardAccessible</name>
    <message>
        <source>колонка %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>ряд %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>Не пара, закрыты: %1</source>
        <translation>No es pareja, se vuelven a tapar: %1</translation>
    </message>
    <message>
        <source>Пара найдена: %1</source>
        <translation>Pareja encontrada: %1</translation>
    </message>
    <message>
        <source>Все пары найдены, игра окончена</source>
        <translation>Todas las parejas encontradas, fin de la partida</translation>
    </message>
    <message>
        <source>закрыта</source>
        <translation>tapada</translation>
    </message>
    <message>
        <source>открыта: </source>
        <translation>destapada: </translation>
    </message>
    <message>
        <source>угадана: </source>
        <translation>emparejada: </translation>
    </message>
    <message>
        <source>ряд %1, колонка %2: </source>
        <translation>fila %1, columna %2: </translation>
    </message>
    <message>
        <source>Пробел или Enter: начать игру</source>
        <translation>Espacio o Intro: empezar una partida</translation>
    </message>
    <message>
        <source>Игра окончена. </source>
        <translation>Fin de la partida. </translation>
    </message>
    <message>
        <source>. Пробел или Enter: начать игру</source>
        <translation>. Espacio o Intro: empezar una partida</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё раскладываются</source>
        <translation>Espera, las fichas aún se están repartiendo</translation>
    </message>
    <message>
        <source>Эта пара уже найдена</source>
        <translation>Esta pareja ya se ha encontrado</translation>
    </message>
    <message>
        <source>Плитка ещё переворачивается</source>
        <translation>La ficha aún se está girando</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё переворачиваются</source>
        <translation>Espera, las fichas aún se están girando</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Tablero de juego</translation>
    </message>
    <message>
        <source>. Найдено пар: %1, осталось: %2</source>
        <translation>. Parejas encontradas: %1, quedan: %2</translation>
    </message>
    <message>
        <source>Новая игра, %1 × %2</source>
        <translation>Partida nueva, %1 × %2</translation>
    </message>
</context>
<context>
    <name>zt::ui::BundledNames</name>
    <message>
        <source>пика</source>
        <translation>pica</translation>
    </message>
    <message>
        <source>сердце</source>
        <translation>corazón</translation>
    </message>
    <message>
        <source>трефа</source>
        <translation>trébol</translation>
    </message>
    <message>
        <source>ромб</source>
        <translation>diamante</translation>
    </message>
    <message>
        <source>король</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>ферзь</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>ладья</source>
        <translation>torre</translation>
    </message>
    <message>
        <source>слон</source>
        <translation>alfil</translation>
    </message>
    <message>
        <source>конь</source>
        <translation>caballo</translation>
    </message>
    <message>
        <source>пешка</source>
        <translation>peón</translation>
    </message>
    <message>
        <source>солнце</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>облако</source>
        <translation>nube</translation>
    </message>
    <message>
        <source>зонт</source>
        <translation>paraguas</translation>
    </message>
    <message>
        <source>трезубец</source>
        <translation>tridente</translation>
    </message>
    <message>
        <source>двойная стрелка</source>
        <translation>flecha doble</translation>
    </message>
    <message>
        <source>звезда</source>
        <translation>estrella</translation>
    </message>
    <message>
        <source>телефон</source>
        <translation>teléfono</translation>
    </message>
    <message>
        <source>чашка кофе</source>
        <translation>taza de café</translation>
    </message>
    <message>
        <source>кольца</source>
        <translation>anillos</translation>
    </message>
    <message>
        <source>указующая рука</source>
        <translation>mano que señala</translation>
    </message>
    <message>
        <source>радиация</source>
        <translation>radiación</translation>
    </message>
    <message>
        <source>биоугроза</source>
        <translation>riesgo biológico</translation>
    </message>
    <message>
        <source>инь-ян</source>
        <translation>yin y yang</translation>
    </message>
    <message>
        <source>улыбка</source>
        <translation>sonrisa</translation>
    </message>
    <message>
        <source>луна</source>
        <translation>luna</translation>
    </message>
    <message>
        <source>ноты</source>
        <translation>notas musicales</translation>
    </message>
    <message>
        <source>переработка</source>
        <translation>reciclaje</translation>
    </message>
    <message>
        <source>флаг</source>
        <translation>bandera</translation>
    </message>
    <message>
        <source>якорь</source>
        <translation>ancla</translation>
    </message>
    <message>
        <source>мечи</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>весы</source>
        <translation>balanza</translation>
    </message>
    <message>
        <source>цветок</source>
        <translation>flor</translation>
    </message>
    <message>
        <source>шестерёнка</source>
        <translation>engranaje</translation>
    </message>
    <message>
        <source>атом</source>
        <translation>átomo</translation>
    </message>
    <message>
        <source>лилия</source>
        <translation>flor de lis</translation>
    </message>
    <message>
        <source>знак внимания</source>
        <translation>señal de advertencia</translation>
    </message>
    <message>
        <source>молния</source>
        <translation>rayo</translation>
    </message>
    <message>
        <source>ножницы</source>
        <translation>tijeras</translation>
    </message>
    <message>
        <source>самолёт</source>
        <translation>avión</translation>
    </message>
    <message>
        <source>конверт</source>
        <translation>sobre</translation>
    </message>
    <message>
        <source>знак победы</source>
        <translation>señal de victoria</translation>
    </message>
    <message>
        <source>пишущая рука</source>
        <translation>mano que escribe</translation>
    </message>
    <message>
        <source>карандаш</source>
        <translation>lápiz</translation>
    </message>
    <message>
        <source>галочка</source>
        <translation>marca de verificación</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>cruz</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>más</translation>
    </message>
    <message>
        <source>рыба</source>
        <translation>pez</translation>
    </message>
    <message>
        <source>искра</source>
        <translation>destello</translation>
    </message>
    <message>
        <source>медаль</source>
        <translation>medalla</translation>
    </message>
    <message>
        <source>звёздочка</source>
        <translation>asterisco</translation>
    </message>
    <message>
        <source>ромашка</source>
        <translation>margarita</translation>
    </message>
    <message>
        <source>снежинка</source>
        <translation>copo de nieve</translation>
    </message>
    <message>
        <source>ключ</source>
        <translation>llave</translation>
    </message>
    <message>
        <source>листок</source>
        <translation>hoja</translation>
    </message>
    <message>
        <source>стрелка</source>
        <translation>flecha</translation>
    </message>
    <message>
        <source>стрелка в круге</source>
        <translation>flecha en un círculo</translation>
    </message>
    <message>
        <source>петля</source>
        <translation>bucle</translation>
    </message>
    <message>
        <source>домик</source>
        <translation>casa</translation>
    </message>
    <message>
        <source>клавиатура</source>
        <translation>teclado</translation>
    </message>
    <message>
        <source>кирка и молот</source>
        <translation>pico y martillo</translation>
    </message>
    <message>
        <source>перо</source>
        <translation>pluma</translation>
    </message>
    <message>
        <source>жезл</source>
        <translation>caduceo</translation>
    </message>
    <message>
        <source>горячий источник</source>
        <translation>aguas termales</translation>
    </message>
    <message>
        <source>галстук-бабочка</source>
        <translation>pajarita</translation>
    </message>
    <message>
        <source>шашка</source>
        <translation>ficha de damas</translation>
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
        <translation>diana</translation>
    </message>
    <message>
        <source>шестиугольник</source>
        <translation>hexágono</translation>
    </message>
    <message>
        <source>волны</source>
        <translation>olas</translation>
    </message>
    <message>
        <source>полукруг</source>
        <translation>semicírculo</translation>
    </message>
    <message>
        <source>три черты</source>
        <translation>tres rayas</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeyboardReach</name>
    <message>
        <source>, выбрано</source>
        <translation>, elegido</translation>
    </message>
    <message>
        <source>, недоступно</source>
        <translation>, no disponible</translation>
    </message>
    <message>
        <source>Список подсказок: %1</source>
        <translation>Sugerencias: %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeysSheet</name>
    <message>
        <source>Клавиши</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Стрелки, Home, End</source>
        <translation>Flechas, Inicio, Fin</translation>
    </message>
    <message>
        <source>выбрать плитку</source>
        <translation>elegir una ficha</translation>
    </message>
    <message>
        <source>Пробел, Enter</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>открыть плитку; на заставке - новая игра</source>
        <translation>destapar la ficha; en la portada: partida nueva</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>partida nueva</translation>
    </message>
    <message>
        <source>новая игра сразу, даже во время игры</source>
        <translation>partida nueva ya, incluso a mitad de partida</translation>
    </message>
    <message>
        <source>показать или скрыть время игры</source>
        <translation>mostrar u ocultar el tiempo de juego</translation>
    </message>
    <message>
        <source>включить или выключить звук</source>
        <translation>activar o quitar el sonido</translation>
    </message>
    <message>
        <source>Ctrl+Плюс, Ctrl+Минус</source>
        <translation>Ctrl+Más, Ctrl+Menos</translation>
    </message>
    <message>
        <source>крупнее, мельче</source>
        <translation>ampliar, reducir</translation>
    </message>
    <message>
        <source>обычный размер</source>
        <translation>tamaño normal</translation>
    </message>
    <message>
        <source>во весь экран и обратно (и Escape)</source>
        <translation>pantalla completa y vuelta (también Esc)</translation>
    </message>
    <message>
        <source>меню</source>
        <translation>menú</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>reglas del juego</translation>
    </message>
    <message>
        <source>этот список клавиш</source>
        <translation>esta lista de teclas</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>salir</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoImport</name>
    <message>
        <source>Эти картинки не прочитаны:</source>
        <translation>No se pudieron leer estas imágenes:</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Набор сделан из остальных: %1.</source>
        <translation>El juego se hizo con las demás: %1.</translation>
    </message>
    <message>
        <source>Для этой доски нужно картинок: %1, прочитано: %2. Добавьте ещё %3.</source>
        <translation>Este tablero necesita %1 imágenes y se leyeron %2. Añada %3 más.</translation>
    </message>
    <message>
        <source>Картинки собираются в набор...</source>
        <translation>Creando un juego de fichas con las imágenes...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Картинки</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Отмена...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — это папка. Переместите или переименуйте её либо выберите фотографии с другим именем.</source>
        <translation>No se puede guardar el juego: %1 es una carpeta. Muévala o cámbiele el nombre, o elija fotos con otro nombre.</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — не библиотека картинок, файл оставлен как есть. Переместите или переименуйте его либо выберите фотографии с другим именем.</source>
        <translation>No se puede guardar el juego: %1 no es una biblioteca de imágenes y el archivo se deja como está. Muévalo o cámbiele el nombre, o elija fotos con otro nombre.</translation>
    </message>
    <message>
        <source>Эти картинки почти одинаковы, на поле их трудно различить:</source>
        <translation>Estas imágenes son casi iguales; en el tablero costará distinguirlas:</translation>
    </message>
    <message>
        <source>Набор готов, картинок в нём: %1.</source>
        <translation>El juego está listo: %1 imágenes.</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoReasons</name>
    <message>
        <source>не картинка (ожидались JPEG, PNG, BMP, GIF, WebP, TIFF, SVG или HEIC)</source>
        <translation>no es una imagen (se esperaba JPEG, PNG, BMP, GIF, WebP, TIFF, SVG o HEIC)</translation>
    </message>
    <message>
        <source>не открывается: это канал FIFO, а не файл картинки</source>
        <translation>no se puede abrir: es una FIFO, no un archivo de imagen</translation>
    </message>
    <message>
        <source>не открывается: это сокет, а не файл картинки</source>
        <translation>no se puede abrir: es un socket, no un archivo de imagen</translation>
    </message>
    <message>
        <source>не открывается: это устройство, а не файл картинки</source>
        <translation>no se puede abrir: es un dispositivo, no un archivo de imagen</translation>
    </message>
    <message>
        <source>не открывается: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>не читается: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>пустой файл</source>
        <translation>archivo vacío</translation>
    </message>
    <message>
        <source>файл слишком велик: %1 МБ, предел %2 МБ</source>
        <translation>archivo demasiado grande: %1 MB, el límite es %2 MB</translation>
    </message>
    <message>
        <source>картинка слишком велика: %1 x %2 - это %3 мегапикселей, предел %4</source>
        <translation>imagen demasiado grande: %1 x %2 son %3 megapíxeles, el límite es %4</translation>
    </message>
    <message>
        <source>не хватает памяти для картинки</source>
        <translation>no hay memoria suficiente para la imagen</translation>
    </message>
    <message>
        <source>повреждённая картинка: файл обрезан</source>
        <translation>imagen dañada: el archivo está cortado</translation>
    </message>
    <message>
        <source>повреждённая картинка: неверная контрольная сумма (CRC) блока %1</source>
        <translation>imagen dañada: suma de comprobación (CRC) del bloque %1 errónea</translation>
    </message>
    <message>
        <source>повреждённая картинка: %1</source>
        <translation>imagen dañada: %1</translation>
    </message>
    <message>
        <source>повреждённая картинка HEIC: %1</source>
        <translation>imagen HEIC dañada: %1</translation>
    </message>
    <message>
        <source>повреждённая картинка SVG: %1</source>
        <translation>imagen SVG dañada: %1</translation>
    </message>
    <message>
        <source>повреждённая или слишком большая картинка SVG</source>
        <translation>imagen SVG dañada o demasiado grande</translation>
    </message>
    <message>
        <source>картинки HEIC эта сборка не читает (она собрана без libheif)</source>
        <translation>esta versión no lee imágenes HEIC (compilada sin libheif)</translation>
    </message>
    <message>
        <source>не установлено чтение %1 (пакет %2)</source>
        <translation>no hay lector de %1 instalado (paquete %2)</translation>
    </message>
    <message>
        <source>не удалось прочитать папку: %1</source>
        <translation>no se puede leer la carpeta: %1</translation>
    </message>
    <message>
        <source>в этой папке нет картинок</source>
        <translation>no hay imágenes en esta carpeta</translation>
    </message>
    <message>
        <source>повреждённая картинка: длина блока вне допустимого</source>
        <translation>imagen dañada: la longitud de un bloque está fuera de rango</translation>
    </message>
    <message>
        <source>повреждённая картинка: неизвестный блок GIF</source>
        <translation>imagen dañada: bloque GIF desconocido</translation>
    </message>
    <message>
        <source>картинка SVG ссылается на другой файл (%1), а читается только то, что в ней самой</source>
        <translation>la imagen SVG remite a otro archivo (%1); solo se lee lo que contiene ella misma</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку не в base64</source>
        <translation>la imagen SVG incluye una imagen que no está en base64</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку неизвестного размера</source>
        <translation>la imagen SVG incluye una imagen de tamaño desconocido</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенные картинки больше чем на %1 мегапикселей</source>
        <translation>la imagen SVG incluye imágenes de más de %1 megapíxeles</translation>
    </message>
    <message>
        <source>картинки HEIC здесь не читаются: не установлена libheif</source>
        <translation>aquí no se pueden leer imágenes HEIC: libheif no está instalada</translation>
    </message>
</context>
<context>
    <name>zt::ui::QtOpenFileDialog</name>
    <message>
        <source>Библиотека картинок (*.dxg)</source>
        <translation>Biblioteca de imágenes (*.dxg)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Фотографии: папка или картинки (%1)</source>
        <translation>Fotos (una carpeta o archivos de imagen) (%1)</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Biblioteca de imágenes</translation>
    </message>
</context>
<context>
    <name>zt::ui::SpinEdit</name>
    <message>
        <source>Больше</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Menos</translation>
    </message>
</context>
<context>
    <name>zt::ui::TWebLabel</name>
    <message>
        <source>Адрес не открылся: нет программы, которая его откроет. %1</source>
        <translation>La dirección no se abrió: no hay ningún programa que la abra. %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmAbout</name>
    <message>
        <source>О программе...</source>
        <translation>Acerca de Zantrope</translation>
    </message>
    <message>
        <source>Картинка игры Zantrope</source>
        <translation>Imagen del juego Zantrope</translation>
    </message>
    <message>
        <source>Игра 1. Zantrope</source>
        <translation>Zantrope</translation>
    </message>
    <message>
        <source>Код: Zantrope team</source>
        <translation>Código: Zantrope team</translation>
    </message>
    <message>
        <source>(связаться с автором)</source>
        <translation>(escribir al autor)</translation>
    </message>
    <message>
        <source>Арт: Zantrope team</source>
        <translation>Arte: Zantrope team</translation>
    </message>
    <message>
        <source>(связаться)</source>
        <translation>(escribir)</translation>
    </message>
    <message>
        <source>Спасибо всем, кто помогал испытывать игру,
и художникам команды за картинку заставки.</source>
        <translation>Gracias a todos los que probaron el juego,
y a los artistas del equipo por la imagen de portada.</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmBest</name>
    <message>
        <source>маленькая игра</source>
        <translation>tablero pequeño (4 × 4)</translation>
    </message>
    <message>
        <source>средняя игра</source>
        <translation>tablero mediano (6 × 6)</translation>
    </message>
    <message>
        <source>большая игра</source>
        <translation>tablero grande (8 × 8)</translation>
    </message>
    <message>
        <source>Лучшие игроки...</source>
        <translation>Mejores jugadores</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации:</source>
        <translation>Mejores jugadores, categoría:</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Число ходов</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации: %1</source>
        <extracomment>The list&apos;s label with its category as one line, e.g. &quot;Best players: small board (4 × 4)&quot;</extracomment>
        <translation>Mejores jugadores: %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmMain</name>
    <message>
        <source>Сделано ходов : </source>
        <translation>Jugadas hechas: </translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Лучшие из лучших...</source>
        <translation>Mejores jugadores...</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Маленькая</source>
        <translation>Pequeña</translation>
    </message>
    <message>
        <source>Средняя</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Большая</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Своя...</source>
        <translation>Personalizada...</translation>
    </message>
    <message>
        <source>Картинки...</source>
        <translation>Biblioteca de imágenes...</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Правила игры...</source>
        <translation>Reglas del juego...</translation>
    </message>
    <message>
        <source>Ощибка загрузки картинок</source>
        <extracomment>Misspelt on purpose in Russian; no need to copy the slip.</extracomment>
        <translation>Error al cargar las imágenes</translation>
    </message>
    <message>
        <source>Файл с картинками не найден !</source>
        <translation>¡No se encontró el archivo de imágenes!</translation>
    </message>
    <message>
        <source>Ошибка загрузки картинок</source>
        <translation>Error al cargar las imágenes</translation>
    </message>
    <message>
        <source>Картинки не загружены !</source>
        <translation>¡No se cargaron las imágenes!</translation>
    </message>
    <message>
        <source>Извините, игры не будет !</source>
        <translation>¡Lo siento, no habrá partida!</translation>
    </message>
    <message>
        <source>Нет такого количества картинок !</source>
        <translation>¡No hay tantas imágenes!</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>В окне</source>
        <translation>En una ventana</translation>
    </message>
    <message>
        <source>Масштаб %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Картинки не загружены, игры не будет. Другие картинки: Настройка, Картинки...</source>
        <translation>No se cargaron las imágenes, no habrá partida. Otras imágenes: Ajustes, Biblioteca de imágenes...</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmName</name>
    <message>
        <source>Ваше имя</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Введите ваше имя, чемпион :</source>
        <translation>Escriba su nombre, campeón:</translation>
    </message>
    <message>
        <source>Аноним</source>
        <extracomment>The name of a winner who gives none. The records keep it in Russian whatever is shown.</extracomment>
        <translation>Anónimo</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmRules</name>
    <message>
        <source>Правила игры</source>
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <source>Правила игры :</source>
        <translation>Reglas del juego:</translation>
    </message>
    <message>
        <source>На прямоугольном поле расположены карточки, лежащие лицевой стороной вниз. Ваша задача - открывая карточки попарно, открыть все игровое поле. Одновременно можно открыть только 2 карточки. Если их </source>
        <extracomment>Three lines of 376 pixels, ending mid-sentence in a blank; the next text goes on.</extracomment>
        <translation>Sobre un tablero rectangular hay fichas boca abajo. Su tarea es destaparlas de dos en dos hasta descubrir todo el tablero. Solo se pueden destapar 2 fichas a la vez. Si sus </translation>
    </message>
    <message>
        <source>лицевые стороны совпадут, карточки остаются открытыми, если нет - карточки переворачиваются обратно.</source>
        <extracomment>Two lines of 377 pixels, going on from the text above.</extracomment>
        <translation>imágenes coinciden, las fichas quedan destapadas; si no, se vuelven a tapar.</translation>
    </message>
    <message>
        <source>Удачи !</source>
        <translation>¡Suerte!</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmSetup</name>
    <message>
        <source>Настройка игры</source>
        <translation>Ajustes del juego</translation>
    </message>
    <message>
        <source>Параметры поля</source>
        <translation>Tamaño del tablero</translation>
    </message>
    <message>
        <source>Ширина :</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Высота :</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 × %2: нечётное число плиток, пары не сложатся. Ширина или высота должна быть чётной</source>
        <translation>%1 × %2: número impar de fichas, las parejas no cuadran. El ancho o el alto debe ser par</translation>
    </message>
</context>
</TS>
