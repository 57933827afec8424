<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ru_RU">
<context>
    <name>zt::ui::Application</name>
    <message>
        <source>Не удалось прочитать файл настроек %1: он больше 16 МБ</source>
        <translation>Impossible de lire le fichier de réglages %1 : il dépasse 16 Mo</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл настроек %1</source>
        <translation>Impossible de lire le fichier de réglages %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::BoardAccessible</name>
    <message>
        <source>колонка %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>ряд %1</source>
        <translation>rangée %1</translation>
    </message>
    <message>
        <source>Не пара, закрыты: %1</source>
        <translation>Pas une paire, retournées : %1</translation>
    </message>
    <message>
        <source>Пара найдена: %1</source>
        <translation>Paire trouvée : %1</translation>
    </message>
    <message>
        <source>Все пары найдены, игра окончена</source>
        <translation>Toutes les paires sont trouvées, partie terminée</translation>
    </message>
    <message>
        <source>закрыта</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>открыта: </source>
        <translation>face visible : </translation>
    </message>
    <message>
        <source>угадана: </source>
        <translation>trouvée : </translation>
    </message>
    <message>
        <source>ряд %1, колонка %2: </source>
        <translation>rangée %1, colonne %2 : </translation>
    </message>
    <message>
        <source>Пробел или Enter: начать игру</source>
        <translation>Espace ou Entrée : commencer une partie</translation>
    </message>
    <message>
        <source>Игра окончена. </source>
        <translation>Partie terminée. </translation>
    </message>
    <message>
        <source>. Пробел или Enter: начать игру</source>
        <translation>. Espace ou Entrée : commencer une partie</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё раскладываются</source>
        <translation>Patientez, les tuiles sont encore en train d’être distribuées</translation>
    </message>
    <message>
        <source>Эта пара уже найдена</source>
        <translation>Cette paire a déjà été trouvée</translation>
    </message>
    <message>
        <source>Плитка ещё переворачивается</source>
        <translation>La tuile est encore en train de se retourner</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё переворачиваются</source>
        <translation>Patientez, les tuiles sont encore en train de se retourner</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Plateau de jeu</translation>
    </message>
    <message>
        <source>. Найдено пар: %1, осталось: %2</source>
        <translation>. Paires trouvées : %1, restantes : %2</translation>
    </message>
    <message>
        <source>Новая игра, %1 × %2</source>
        <translation>Nouvelle partie, %1 × %2</translation>
    </message>
</context>
<context>
    <name>zt::ui::BundledNames</name>
    <message>
        <source>пика</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>сердце</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>трефа</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>ромб</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>король</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>ферзь</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>ладья</source>
        <translation>tour</translation>
    </message>
    <message>
        <source>слон</source>
        <translation>fou</translation>
    </message>
    <message>
        <source>конь</source>
        <translation>cavalier</translation>
    </message>
    <message>
        <source>пешка</source>
        <translation>pion</translation>
    </message>
    <message>
        <source>солнце</source>
        <translation>soleil</translation>
    </message>
    <message>
        <source>облако</source>
        <translation>nuage</translation>
    </message>
    <message>
        <source>зонт</source>
        <translation>parapluie</translation>
    </message>
    <message>
        <source>трезубец</source>
        <translation>trident</translation>
    </message>
    <message>
        <source>двойная стрелка</source>
        <translation>double flèche</translation>
    </message>
    <message>
        <source>звезда</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>телефон</source>
        <translation>téléphone</translation>
    </message>
    <message>
        <source>чашка кофе</source>
        <translation>tasse de café</translation>
    </message>
    <message>
        <source>кольца</source>
        <translation>anneaux</translation>
    </message>
    <message>
        <source>указующая рука</source>
        <translation>main qui pointe</translation>
    </message>
    <message>
        <source>радиация</source>
        <translation>radioactivité</translation>
    </message>
    <message>
        <source>биоугроза</source>
        <translation>risque biologique</translation>
    </message>
    <message>
        <source>инь-ян</source>
        <translation>yin et yang</translation>
    </message>
    <message>
        <source>улыбка</source>
        <translation>sourire</translation>
    </message>
    <message>
        <source>луна</source>
        <translation>lune</translation>
    </message>
    <message>
        <source>ноты</source>
        <translation>notes de musique</translation>
    </message>
    <message>
        <source>переработка</source>
        <translation>recyclage</translation>
    </message>
    <message>
        <source>флаг</source>
        <translation>drapeau</translation>
    </message>
    <message>
        <source>якорь</source>
        <translation>ancre</translation>
    </message>
    <message>
        <source>мечи</source>
        <translation>épées</translation>
    </message>
    <message>
        <source>весы</source>
        <translation>balance</translation>
    </message>
    <message>
        <source>цветок</source>
        <translation>fleur</translation>
    </message>
    <message>
        <source>шестерёнка</source>
        <translation>engrenage</translation>
    </message>
    <message>
        <source>атом</source>
        <translation>atome</translation>
    </message>
    <message>
        <source>лилия</source>
        <translation>fleur de lys</translation>
    </message>
    <message>
        <source>знак внимания</source>
        <translation>panneau d’avertissement</translation>
    </message>
    <message>
        <source>молния</source>
        <translation>éclair</translation>
    </message>
    <message>
        <source>ножницы</source>
        <translation>ciseaux</translation>
    </message>
    <message>
        <source>самолёт</source>
        <translation>avion</translation>
    </message>
    <message>
        <source>конверт</source>
        <translation>enveloppe</translation>
    </message>
    <message>
        <source>знак победы</source>
        <translation>signe de la victoire</translation>
    </message>
    <message>
        <source>пишущая рука</source>
        <translation>main qui écrit</translation>
    </message>
    <message>
        <source>карандаш</source>
        <translation>crayon</translation>
    </message>
    <message>
        <source>галочка</source>
        <translation>coche</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>croix</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>рыба</source>
        <translation>poisson</translation>
    </message>
    <message>
        <source>искра</source>
        <translation>étincelle</translation>
    </message>
    <message>
        <source>медаль</source>
        <translation>médaille</translation>
    </message>
    <message>
        <source>звёздочка</source>
        <translation>astérisque</translation>
    </message>
    <message>
        <source>ромашка</source>
        <translation>marguerite</translation>
    </message>
    <message>
        <source>снежинка</source>
        <translation>flocon de neige</translation>
    </message>
    <message>
        <source>ключ</source>
        <translation>clé</translation>
    </message>
    <message>
        <source>листок</source>
        <translation>feuille</translation>
    </message>
    <message>
        <source>стрелка</source>
        <translation>flèche</translation>
    </message>
    <message>
        <source>стрелка в круге</source>
        <translation>flèche dans un cercle</translation>
    </message>
    <message>
        <source>петля</source>
        <translation>boucle</translation>
    </message>
    <message>
        <source>домик</source>
        <translation>maison</translation>
    </message>
    <message>
        <source>клавиатура</source>
        <translation>clavier</translation>
    </message>
    <message>
        <source>кирка и молот</source>
        <translation>pioche et marteau</translation>
    </message>
    <message>
        <source>перо</source>
        <translation>plume</translation>
    </message>
    <message>
        <source>жезл</source>
        <translation>caducée</translation>
    </message>
    <message>
        <source>горячий источник</source>
        <translation>source chaude</translation>
    </message>
    <message>
        <source>галстук-бабочка</source>
        <translation>nœud papillon</translation>
    </message>
    <message>
        <source>шашка</source>
        <translation>pion de dames</translation>
    </message>
    <message>
        <source>кубик</source>
        <translation>dé</translation>
    </message>
    <message>
        <source>бесконечность</source>
        <translation>infini</translation>
    </message>
    <message>
        <source>мишень</source>
        <translation>cible</translation>
    </message>
    <message>
        <source>шестиугольник</source>
        <translation>hexagone</translation>
    </message>
    <message>
        <source>волны</source>
        <translation>vagues</translation>
    </message>
    <message>
        <source>полукруг</source>
        <translation>demi-cercle</translation>
    </message>
    <message>
        <source>три черты</source>
        <translation>trois traits</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeyboardReach</name>
    <message>
        <source>, выбрано</source>
        <translation>, choisi</translation>
    </message>
    <message>
        <source>, недоступно</source>
        <translation>, indisponible</translation>
    </message>
    <message>
        <source>Список подсказок: %1</source>
        <translation>Suggestions : %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeysSheet</name>
    <message>
        <source>Клавиши</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Стрелки, Home, End</source>
        <translation>Flèches, Origine, Fin</translation>
    </message>
    <message>
        <source>выбрать плитку</source>
        <translation>choisir une tuile</translation>
    </message>
    <message>
        <source>Пробел, Enter</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>открыть плитку; на заставке - новая игра</source>
        <translation>retourner la tuile ; à l’accueil : nouvelle partie</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>nouvelle partie</translation>
    </message>
    <message>
        <source>новая игра сразу, даже во время игры</source>
        <translation>nouvelle partie tout de suite, même en cours de jeu</translation>
    </message>
    <message>
        <source>показать или скрыть время игры</source>
        <translation>afficher ou masquer le temps de jeu</translation>
    </message>
    <message>
        <source>включить или выключить звук</source>
        <translation>son activé ou coupé</translation>
    </message>
    <message>
        <source>Ctrl+Плюс, Ctrl+Минус</source>
        <translation>Ctrl+Plus, Ctrl+Moins</translation>
    </message>
    <message>
        <source>крупнее, мельче</source>
        <translation>agrandir, réduire</translation>
    </message>
    <message>
        <source>обычный размер</source>
        <translation>taille normale</translation>
    </message>
    <message>
        <source>во весь экран и обратно (и Escape)</source>
        <translation>plein écran et retour (aussi Échap)</translation>
    </message>
    <message>
        <source>меню</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>règles du jeu</translation>
    </message>
    <message>
        <source>этот список клавиш</source>
        <translation>cette liste de touches</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>quitter</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoImport</name>
    <message>
        <source>Эти картинки не прочитаны:</source>
        <translation>Ces images n’ont pas pu être lues :</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>Набор сделан из остальных: %1.</source>
        <translation>Le jeu a été fait avec les autres : %1.</translation>
    </message>
    <message>
        <source>Для этой доски нужно картинок: %1, прочитано: %2. Добавьте ещё %3.</source>
        <translation>Ce plateau demande %1 images, %2 ont été lues. Ajoutez-en %3.</translation>
    </message>
    <message>
        <source>Картинки собираются в набор...</source>
        <translation>Création d’un jeu de tuiles à partir des images...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Картинки</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Отмена...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — это папка. Переместите или переименуйте её либо выберите фотографии с другим именем.</source>
        <translation>Impossible d’enregistrer le jeu : %1 est un dossier. Déplacez-le ou renommez-le, ou choisissez des photos d’un autre nom.</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — не библиотека картинок, файл оставлен как есть. Переместите или переименуйте его либо выберите фотографии с другим именем.</source>
        <translation>Impossible d’enregistrer le jeu : %1 n’est pas une bibliothèque d’images, le fichier est laissé tel quel. Déplacez-le ou renommez-le, ou choisissez des photos d’un autre nom.</translation>
    </message>
    <message>
        <source>Эти картинки почти одинаковы, на поле их трудно различить:</source>
        <translation>Ces images se ressemblent presque : on les distinguera mal sur le plateau :</translation>
    </message>
    <message>
        <source>Набор готов, картинок в нём: %1.</source>
        <translation>Le jeu est prêt : %1 images.</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoReasons</name>
    <message>
        <source>не картинка (ожидались JPEG, PNG, BMP, GIF, WebP, TIFF, SVG или HEIC)</source>
        <translation>pas une image (JPEG, PNG, BMP, GIF, WebP, TIFF, SVG ou HEIC attendu)</translation>
    </message>
    <message>
        <source>не открывается: это канал FIFO, а не файл картинки</source>
        <translation>impossible d’ouvrir : c’est une FIFO, pas un fichier d’image</translation>
    </message>
    <message>
        <source>не открывается: это сокет, а не файл картинки</source>
        <translation>impossible d’ouvrir : c’est un socket, pas un fichier d’image</translation>
    </message>
    <message>
        <source>не открывается: это устройство, а не файл картинки</source>
        <translation>impossible d’ouvrir : c’est un périphérique, pas un fichier d’image</translation>
    </message>
    <message>
        <source>не открывается: %1</source>
        <translation>impossible d’ouvrir : %1</translation>
    </message>
    <message>
        <source>не читается: %1</source>
        <translation>impossible de lire : %1</translation>
    </message>
    <message>
        <source>пустой файл</source>
        <translation>fichier vide</translation>
    </message>
    <message>
        <source>файл слишком велик: %1 МБ, предел %2 МБ</source>
        <translation>fichier trop grand : %1 Mo, la limite est %2 Mo</translation>
    </message>
    <message>
        <source>картинка слишком велика: %1 x %2 - это %3 мегапикселей, предел %4</source>
        <translation>image trop grande : %1 x %2 font %3 mégapixels, la limite est %4</translation>
    </message>
    <message>
        <source>не хватает памяти для картинки</source>
        <translation>pas assez de mémoire pour l’image</translation>
    </message>
    <message>
        <source>повреждённая картинка: файл обрезан</source>
        <translation>image endommagée : le fichier est tronqué</translation>
    </message>
    <message>
        <source>повреждённая картинка: неверная контрольная сумма (CRC) блока %1</source>
        <translation>image endommagée : somme de contrôle (CRC) du bloc %1 erronée</translation>
    </message>
    <message>
        <source>повреждённая картинка: %1</source>
        <translation>image endommagée : %1</translation>
    </message>
    <message>
        <source>повреждённая картинка HEIC: %1</source>
        <translation>image HEIC endommagée : %1</translation>
    </message>
    <message>
        <source>повреждённая картинка SVG: %1</source>
        <translation>image SVG endommagée : %1</translation>
    </message>
    <message>
        <source>повреждённая или слишком большая картинка SVG</source>
        <translation>image SVG endommagée ou trop grande</translation>
    </message>
    <message>
        <source>картинки HEIC эта сборка не читает (она собрана без libheif)</source>
        <translation>cette version ne lit pas les images HEIC (compilée sans libheif)</translation>
    </message>
    <message>
        <source>не установлено чтение %1 (пакет %2)</source>
        <translation>aucun lecteur de %1 installé (paquet %2)</translation>
    </message>
    <message>
        <source>не удалось прочитать папку: %1</source>
        <translation>impossible de lister le dossier : %1</translation>
    </message>
    <message>
        <source>в этой папке нет картинок</source>
        <translation>aucune image dans ce dossier</translation>
    </message>
    <message>
        <source>повреждённая картинка: длина блока вне допустимого</source>
        <translation>image endommagée : la longueur d’un bloc est hors limites</translation>
    </message>
    <message>
        <source>повреждённая картинка: неизвестный блок GIF</source>
        <translation>image endommagée : bloc GIF inconnu</translation>
    </message>
    <message>
        <source>картинка SVG ссылается на другой файл (%1), а читается только то, что в ней самой</source>
        <translation>l’image SVG renvoie à un autre fichier (%1) ; seul son propre contenu est lu</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку не в base64</source>
        <translation>l’image SVG contient une image intégrée qui n’est pas en base64</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку неизвестного размера</source>
        <translation>l’image SVG contient une image intégrée de taille inconnue</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенные картинки больше чем на %1 мегапикселей</source>
        <translation>l’image SVG contient des images intégrées de plus de %1 mégapixels</translation>
    </message>
    <message>
        <source>картинки HEIC здесь не читаются: не установлена libheif</source>
        <translation>les images HEIC ne peuvent pas être lues ici : libheif n’est pas installée</translation>
    </message>
</context>
<context>
    <name>zt::ui::QtOpenFileDialog</name>
    <message>
        <source>Библиотека картинок (*.dxg)</source>
        <translation>Bibliothèque d’images (*.dxg)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Фотографии: папка или картинки (%1)</source>
        <translation>Photos (un dossier ou des fichiers d’image) (%1)</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Bibliothèque d’images</translation>
    </message>
</context>
<context>
    <name>zt::ui::SpinEdit</name>
    <message>
        <source>Больше</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Moins</translation>
    </message>
</context>
<context>
    <name>zt::ui::TWebLabel</name>
    <message>
        <source>Адрес не открылся: нет программы, которая его откроет. %1</source>
        <translation>L’adresse ne s’est pas ouverte : aucun programme pour l’ouvrir. %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmAbout</name>
    <message>
        <source>О программе...</source>
        <translation>À propos de Zantrope</translation>
    </message>
    <message>
        <source>Картинка игры Zantrope</source>
        <translation>Image du jeu Zantrope</translation>
    </message>
    <message>
        <source>Игра 1. Zantrope</source>
        <translation>Zantrope</translation>
    </message>
    <message>
        <source>Код: Zantrope team</source>
        <translation>Code : Zantrope team</translation>
    </message>
    <message>
        <source>(связаться с автором)</source>
        <translation>(écrire à l’auteur)</translation>
    </message>
    <message>
        <source>Арт: Zantrope team</source>
        <translation>Dessins : Zantrope team</translation>
    </message>
    <message>
        <source>(связаться)</source>
        <translation>(écrire)</translation>
    </message>
    <message>
        <source>Спасибо всем, кто помогал испытывать игру,
и художникам команды за картинку заставки.</source>
        <translation>Merci à tous ceux qui ont testé le jeu,
et aux artistes de l’équipe pour l’image d’accueil.</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmBest</name>
    <message>
        <source>маленькая игра</source>
        <translation>petit plateau (4 × 4)</translation>
    </message>
    <message>
        <source>средняя игра</source>
        <translation>plateau moyen (6 × 6)</translation>
    </message>
    <message>
        <source>большая игра</source>
        <translation>grand plateau (8 × 8)</translation>
    </message>
    <message>
        <source>Лучшие игроки...</source>
        <translation>Meilleurs joueurs</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации:</source>
        <translation>Meilleurs joueurs, catégorie :</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Число ходов</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации: %1</source>
        <extracomment>The list&apos;s label with its category as one line, e.g. &quot;Best players: small board (4 × 4)&quot;</extracomment>
        <translation>Meilleurs joueurs : %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmMain</name>
    <message>
        <source>Сделано ходов : </source>
        <translation>Coups joués : </translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Лучшие из лучших...</source>
        <translation>Meilleurs joueurs...</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Маленькая</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Средняя</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Большая</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Своя...</source>
        <translation>Personnalisée...</translation>
    </message>
    <message>
        <source>Картинки...</source>
        <translation>Bibliothèque d’images...</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Правила игры...</source>
        <translation>Règles du jeu...</translation>
    </message>
    <message>
        <source>Ощибка загрузки картинок</source>
        <extracomment>Misspelt on purpose in Russian; no need to copy the slip.</extracomment>
        <translation>Erreur de chargement des images</translation>
    </message>
    <message>
        <source>Файл с картинками не найден !</source>
        <translation>Le fichier d’images est introuvable !</translation>
    </message>
    <message>
        <source>Ошибка загрузки картинок</source>
        <translation>Erreur de chargement des images</translation>
    </message>
    <message>
        <source>Картинки не загружены !</source>
        <translation>Les images n’ont pas été chargées !</translation>
    </message>
    <message>
        <source>Извините, игры не будет !</source>
        <translation>Désolé, pas de partie !</translation>
    </message>
    <message>
        <source>Нет такого количества картинок !</source>
        <translation>Il n’y a pas autant d’images !</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>В окне</source>
        <translation>Dans une fenêtre</translation>
    </message>
    <message>
        <source>Масштаб %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Картинки не загружены, игры не будет. Другие картинки: Настройка, Картинки...</source>
        <translation>Les images n’ont pas été chargées, pas de partie. Autres images : Réglages, Bibliothèque d’images...</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmName</name>
    <message>
        <source>Ваше имя</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Введите ваше имя, чемпион :</source>
        <translation>Votre nom, champion :</translation>
    </message>
    <message>
        <source>Аноним</source>
        <extracomment>The name of a winner who gives none. The records keep it in Russian whatever is shown.</extracomment>
        <translation>Anonyme</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmRules</name>
    <message>
        <source>Правила игры</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Правила игры :</source>
        <translation>Règles du jeu :</translation>
    </message>
    <message>
        <source>На прямоугольном поле расположены карточки, лежащие лицевой стороной вниз. Ваша задача - открывая карточки попарно, открыть все игровое поле. Одновременно можно открыть только 2 карточки. Если их </source>
        <extracomment>Three lines of 376 pixels, ending mid-sentence in a blank; the next text goes on.</extracomment>
        <translation>Des tuiles sont posées face cachée sur un plateau rectangulaire. Votre but : les retourner deux par deux jusqu’à découvrir tout le plateau. On ne peut retourner que 2 tuiles à la fois. Si leurs </translation>
    </message>
    <message>
        <source>лицевые стороны совпадут, карточки остаются открытыми, если нет - карточки переворачиваются обратно.</source>
        <extracomment>Two lines of 377 pixels, going on from the text above.</extracomment>
        <translation>images sont pareilles, les tuiles restent visibles ; sinon, elles se retournent.</translation>
    </message>
    <message>
        <source>Удачи !</source>
        <translation>Bonne chance !</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmSetup</name>
    <message>
        <source>Настройка игры</source>
        <translation>Réglages du jeu</translation>
    </message>
    <message>
        <source>Параметры поля</source>
        <translation>Taille du plateau</translation>
    </message>
    <message>
        <source>Ширина :</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Высота :</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 × %2: нечётное число плиток, пары не сложатся. Ширина или высота должна быть чётной</source>
        <translation>%1 × %2 : nombre impair de tuiles, les paires ne tombent pas juste. La largeur ou la hauteur doit être paire</translation>
    </message>
</context>
</TS>
