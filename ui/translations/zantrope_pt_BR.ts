<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru_RU">
<context>
    <name>zt::ui::Application</name>
    <message>
        <source>Не удалось прочитать файл настроек %1: он больше 16 МБ</source>
        <translation>Não foi possível ler o arquivo de configurações %1: ele tem mais de 16 MB</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл настроек %1</source>
        <translation>Não foi possível ler o arquivo de configurações %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::BoardAccessible</name>
    <message>
        <source>колонка %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>ряд %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>Не пара, закрыты: %1</source>
        <translation>Não é um par, viradas de volta: %1</translation>
    </message>
    <message>
        <source>Пара найдена: %1</source>
        <translation>Par encontrado: %1</translation>
    </message>
    <message>
        <source>Все пары найдены, игра окончена</source>
        <translation>Todos os pares encontrados, fim de jogo</translation>
    </message>
    <message>
        <source>закрыта</source>
        <translation>virada para baixo</translation>
    </message>
    <message>
        <source>открыта: </source>
        <translation>virada para cima: </translation>
    </message>
    <message>
        <source>угадана: </source>
        <translation>encontrada: </translation>
    </message>
    <message>
        <source>ряд %1, колонка %2: </source>
        <translation>linha %1, coluna %2: </translation>
    </message>
    <message>
        <source>Пробел или Enter: начать игру</source>
        <translation>Espaço ou Enter: começar um jogo</translation>
    </message>
    <message>
        <source>Игра окончена. </source>
        <translation>Fim de jogo. </translation>
    </message>
    <message>
        <source>. Пробел или Enter: начать игру</source>
        <translation>. Espaço ou Enter: começar um jogo</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё раскладываются</source>
        <translation>Aguarde, as peças ainda estão sendo distribuídas</translation>
    </message>
    <message>
        <source>Эта пара уже найдена</source>
        <translation>Este par já foi encontrado</translation>
    </message>
    <message>
        <source>Плитка ещё переворачивается</source>
        <translation>A peça ainda está virando</translation>
    </message>
    <message>
        <source>Подождите, плитки ещё переворачиваются</source>
        <translation>Aguarde, as peças ainda estão virando</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Tabuleiro do jogo</translation>
    </message>
    <message>
        <source>. Найдено пар: %1, осталось: %2</source>
        <translation>. Pares encontrados: %1, restam: %2</translation>
    </message>
    <message>
        <source>Новая игра, %1 × %2</source>
        <translation>Novo jogo, %1 × %2</translation>
    </message>
</context>
<context>
    <name>zt::ui::BundledNames</name>
    <message>
        <source>пика</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>сердце</source>
        <translation>coração</translation>
    </message>
    <message>
        <source>трефа</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>ромб</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>король</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>ферзь</source>
        <translation>rainha</translation>
    </message>
    <message>
        <source>ладья</source>
        <translation>torre</translation>
    </message>
    <message>
        <source>слон</source>
        <translation>bispo</translation>
    </message>
    <message>
        <source>конь</source>
        <translation>cavalo</translation>
    </message>
    <message>
        <source>пешка</source>
        <translation>peão</translation>
    </message>
    <message>
        <source>солнце</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>облако</source>
        <translation>nuvem</translation>
    </message>
    <message>
        <source>зонт</source>
        <translation>guarda-chuva</translation>
    </message>
    <message>
        <source>трезубец</source>
        <translation>tridente</translation>
    </message>
    <message>
        <source>двойная стрелка</source>
        <translation>seta dupla</translation>
    </message>
    <message>
        <source>звезда</source>
        <translation>estrela</translation>
    </message>
    <message>
        <source>телефон</source>
        <translation>telefone</translation>
    </message>
    <message>
        <source>чашка кофе</source>
        <translation>xícara de café</translation>
    </message>
    <message>
        <source>кольца</source>
        <translation>anéis</translation>
    </message>
    <message>
        <source>указующая рука</source>
        <translation>mão apontando</translation>
    </message>
    <message>
        <source>радиация</source>
        <translation>radiação</translation>
    </message>
    <message>
        <source>биоугроза</source>
        <translation>risco biológico</translation>
    </message>
    <message>
        <source>инь-ян</source>
        <translation>yin-yang</translation>
    </message>
    <message>
        <source>улыбка</source>
        <translation>sorriso</translation>
    </message>
    <message>
        <source>луна</source>
        <translation>lua</translation>
    </message>
    <message>
        <source>ноты</source>
        <translation>notas musicais</translation>
    </message>
    <message>
        <source>переработка</source>
        <translation>reciclagem</translation>
    </message>
    <message>
        <source>флаг</source>
        <translation>bandeira</translation>
    </message>
    <message>
        <source>якорь</source>
        <translation>âncora</translation>
    </message>
    <message>
        <source>мечи</source>
        <translation>espadas cruzadas</translation>
    </message>
    <message>
        <source>весы</source>
        <translation>balança</translation>
    </message>
    <message>
        <source>цветок</source>
        <translation>flor</translation>
    </message>
    <message>
        <source>шестерёнка</source>
        <translation>engrenagem</translation>
    </message>
    <message>
        <source>атом</source>
        <translation>átomo</translation>
    </message>
    <message>
        <source>лилия</source>
        <translation>flor-de-lis</translation>
    </message>
    <message>
        <source>знак внимания</source>
        <translation>sinal de aviso</translation>
    </message>
    <message>
        <source>молния</source>
        <translation>raio</translation>
    </message>
    <message>
        <source>ножницы</source>
        <translation>tesoura</translation>
    </message>
    <message>
        <source>самолёт</source>
        <translation>avião</translation>
    </message>
    <message>
        <source>конверт</source>
        <translation>envelope</translation>
    </message>
    <message>
        <source>знак победы</source>
        <translation>sinal de vitória</translation>
    </message>
    <message>
        <source>пишущая рука</source>
        <translation>mão escrevendo</translation>
    </message>
    <message>
        <source>карандаш</source>
        <translation>lápis</translation>
    </message>
    <message>
        <source>галочка</source>
        <translation>marca de seleção</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>xis</translation>
    </message>
    <message>
        <source>плюс</source>
        <translation>mais</translation>
    </message>
    <message>
        <source>рыба</source>
        <translation>peixe</translation>
    </message>
    <message>
        <source>искра</source>
        <translation>brilho</translation>
    </message>
    <message>
        <source>медаль</source>
        <translation>medalha</translation>
    </message>
    <message>
        <source>звёздочка</source>
        <translation>asterisco</translation>
    </message>
    <message>
        <source>ромашка</source>
        <translation>margarida</translation>
    </message>
    <message>
        <source>снежинка</source>
        <translation>floco de neve</translation>
    </message>
    <message>
        <source>ключ</source>
        <translation>chave</translation>
    </message>
    <message>
        <source>листок</source>
        <translation>folha</translation>
    </message>
    <message>
        <source>стрелка</source>
        <translation>seta</translation>
    </message>
    <message>
        <source>стрелка в круге</source>
        <translation>seta no círculo</translation>
    </message>
    <message>
        <source>петля</source>
        <translation>laço</translation>
    </message>
    <message>
        <source>домик</source>
        <translation>casinha</translation>
    </message>
    <message>
        <source>клавиатура</source>
        <translation>teclado</translation>
    </message>
    <message>
        <source>кирка и молот</source>
        <translation>picareta e martelo</translation>
    </message>
    <message>
        <source>перо</source>
        <translation>pena</translation>
    </message>
    <message>
        <source>жезл</source>
        <translation>caduceu</translation>
    </message>
    <message>
        <source>горячий источник</source>
        <translation>fonte termal</translation>
    </message>
    <message>
        <source>галстук-бабочка</source>
        <translation>gravata-borboleta</translation>
    </message>
    <message>
        <source>шашка</source>
        <translation>peça de damas</translation>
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
        <translation>alvo</translation>
    </message>
    <message>
        <source>шестиугольник</source>
        <translation>hexágono</translation>
    </message>
    <message>
        <source>волны</source>
        <translation>ondas</translation>
    </message>
    <message>
        <source>полукруг</source>
        <translation>semicírculo</translation>
    </message>
    <message>
        <source>три черты</source>
        <translation>três traços</translation>
    </message>
</context>
<context>
    <name>zt::ui::KeyboardReach</name>
    <message>
        <source>, выбрано</source>
        <translation>, escolhido</translation>
    </message>
    <message>
        <source>, недоступно</source>
        <translation>, indisponível</translation>
    </message>
    <message>
        <source>Список подсказок: %1</source>
        <translation>Sugestões: %1</translation>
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
        <translation>Setas, Home, End</translation>
    </message>
    <message>
        <source>выбрать плитку</source>
        <translation>escolher uma peça</translation>
    </message>
    <message>
        <source>Пробел, Enter</source>
        <translation>Espaço, Enter</translation>
    </message>
    <message>
        <source>открыть плитку; на заставке - новая игра</source>
        <translation>virar a peça; na abertura: novo jogo</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>novo jogo</translation>
    </message>
    <message>
        <source>новая игра сразу, даже во время игры</source>
        <translation>novo jogo na hora, mesmo durante um jogo</translation>
    </message>
    <message>
        <source>показать или скрыть время игры</source>
        <translation>mostrar ou ocultar o tempo de jogo</translation>
    </message>
    <message>
        <source>включить или выключить звук</source>
        <translation>ligar ou desligar o som</translation>
    </message>
    <message>
        <source>Ctrl+Плюс, Ctrl+Минус</source>
        <translation>Ctrl+Mais, Ctrl+Menos</translation>
    </message>
    <message>
        <source>крупнее, мельче</source>
        <translation>ampliar, reduzir</translation>
    </message>
    <message>
        <source>обычный размер</source>
        <translation>tamanho normal</translation>
    </message>
    <message>
        <source>во весь экран и обратно (и Escape)</source>
        <translation>tela cheia e volta (também Esc)</translation>
    </message>
    <message>
        <source>меню</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>правила игры</source>
        <translation>regras do jogo</translation>
    </message>
    <message>
        <source>этот список клавиш</source>
        <translation>esta lista de teclas</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>sair</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoImport</name>
    <message>
        <source>Эти картинки не прочитаны:</source>
        <translation>Estas imagens não puderam ser lidas:</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>Набор сделан из остальных: %1.</source>
        <translation>O conjunto foi feito com as demais: %1.</translation>
    </message>
    <message>
        <source>Для этой доски нужно картинок: %1, прочитано: %2. Добавьте ещё %3.</source>
        <translation>Este tabuleiro precisa de %1 imagens, foram lidas %2. Adicione mais %3.</translation>
    </message>
    <message>
        <source>Картинки собираются в набор...</source>
        <translation>Criando um conjunto de peças com as imagens...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Картинки</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Отмена...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — это папка. Переместите или переименуйте её либо выберите фотографии с другим именем.</source>
        <translation>Não foi possível salvar o conjunto: %1 é uma pasta. Mova ou renomeie a pasta, ou escolha fotos com outro nome.</translation>
    </message>
    <message>
        <source>Набор нельзя сохранить: %1 — не библиотека картинок, файл оставлен как есть. Переместите или переименуйте его либо выберите фотографии с другим именем.</source>
        <translation>Não foi possível salvar o conjunto: %1 não é uma biblioteca de imagens, o arquivo foi deixado como está. Mova ou renomeie o arquivo, ou escolha fotos com outro nome.</translation>
    </message>
    <message>
        <source>Эти картинки почти одинаковы, на поле их трудно различить:</source>
        <translation>Estas imagens são quase iguais; no tabuleiro será difícil distingui-las:</translation>
    </message>
    <message>
        <source>Набор готов, картинок в нём: %1.</source>
        <translation>O conjunto está pronto: %1 imagens.</translation>
    </message>
</context>
<context>
    <name>zt::ui::PhotoReasons</name>
    <message>
        <source>не картинка (ожидались JPEG, PNG, BMP, GIF, WebP, TIFF, SVG или HEIC)</source>
        <translation>não é uma imagem (esperado JPEG, PNG, BMP, GIF, WebP, TIFF, SVG ou HEIC)</translation>
    </message>
    <message>
        <source>не открывается: это канал FIFO, а не файл картинки</source>
        <translation>não foi possível abrir: é uma FIFO, não um arquivo de imagem</translation>
    </message>
    <message>
        <source>не открывается: это сокет, а не файл картинки</source>
        <translation>não foi possível abrir: é um socket, não um arquivo de imagem</translation>
    </message>
    <message>
        <source>не открывается: это устройство, а не файл картинки</source>
        <translation>não foi possível abrir: é um dispositivo, não um arquivo de imagem</translation>
    </message>
    <message>
        <source>не открывается: %1</source>
        <translation>não foi possível abrir: %1</translation>
    </message>
    <message>
        <source>не читается: %1</source>
        <translation>não foi possível ler: %1</translation>
    </message>
    <message>
        <source>пустой файл</source>
        <translation>arquivo vazio</translation>
    </message>
    <message>
        <source>файл слишком велик: %1 МБ, предел %2 МБ</source>
        <translation>arquivo grande demais: %1 MB, o limite é %2 MB</translation>
    </message>
    <message>
        <source>картинка слишком велика: %1 x %2 - это %3 мегапикселей, предел %4</source>
        <translation>imagem grande demais: %1 x %2 são %3 megapixels, o limite é %4</translation>
    </message>
    <message>
        <source>не хватает памяти для картинки</source>
        <translation>memória insuficiente para a imagem</translation>
    </message>
    <message>
        <source>повреждённая картинка: файл обрезан</source>
        <translation>imagem danificada: o arquivo está cortado</translation>
    </message>
    <message>
        <source>повреждённая картинка: неверная контрольная сумма (CRC) блока %1</source>
        <translation>imagem danificada: soma de verificação (CRC) do bloco %1 errada</translation>
    </message>
    <message>
        <source>повреждённая картинка: %1</source>
        <translation>imagem danificada: %1</translation>
    </message>
    <message>
        <source>повреждённая картинка HEIC: %1</source>
        <translation>imagem HEIC danificada: %1</translation>
    </message>
    <message>
        <source>повреждённая картинка SVG: %1</source>
        <translation>imagem SVG danificada: %1</translation>
    </message>
    <message>
        <source>повреждённая или слишком большая картинка SVG</source>
        <translation>imagem SVG danificada ou grande demais</translation>
    </message>
    <message>
        <source>картинки HEIC эта сборка не читает (она собрана без libheif)</source>
        <translation>esta versão não lê imagens HEIC (compilada sem libheif)</translation>
    </message>
    <message>
        <source>не установлено чтение %1 (пакет %2)</source>
        <translation>nenhum leitor de %1 instalado (pacote %2)</translation>
    </message>
    <message>
        <source>не удалось прочитать папку: %1</source>
        <translation>não foi possível ler a pasta: %1</translation>
    </message>
    <message>
        <source>в этой папке нет картинок</source>
        <translation>nenhuma imagem nesta pasta</translation>
    </message>
    <message>
        <source>повреждённая картинка: длина блока вне допустимого</source>
        <translation>imagem danificada: o tamanho de um bloco está fora do intervalo</translation>
    </message>
    <message>
        <source>повреждённая картинка: неизвестный блок GIF</source>
        <translation>imagem danificada: bloco GIF desconhecido</translation>
    </message>
    <message>
        <source>картинка SVG ссылается на другой файл (%1), а читается только то, что в ней самой</source>
        <translation>a imagem SVG remete a outro arquivo (%1); só é lido o que está nela mesma</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку не в base64</source>
        <translation>a imagem SVG contém uma imagem embutida que não está em base64</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенную картинку неизвестного размера</source>
        <translation>a imagem SVG contém uma imagem embutida de tamanho desconhecido</translation>
    </message>
    <message>
        <source>картинка SVG содержит вложенные картинки больше чем на %1 мегапикселей</source>
        <translation>a imagem SVG contém imagens embutidas de mais de %1 megapixels</translation>
    </message>
    <message>
        <source>картинки HEIC здесь не читаются: не установлена libheif</source>
        <translation>imagens HEIC não podem ser lidas aqui: a libheif não está instalada</translation>
    </message>
</context>
<context>
    <name>zt::ui::QtOpenFileDialog</name>
    <message>
        <source>Библиотека картинок (*.dxg)</source>
        <translation>Biblioteca de imagens (*.dxg)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Фотографии: папка или картинки (%1)</source>
        <translation>Fotos (uma pasta ou arquivos de imagem) (%1)</translation>
    </message>
    <message>
        <source>Библиотека картинок</source>
        <translation>Biblioteca de imagens</translation>
    </message>
</context>
<context>
    <name>zt::ui::SpinEdit</name>
    <message>
        <source>Больше</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Diminuir</translation>
    </message>
</context>
<context>
    <name>zt::ui::TWebLabel</name>
    <message>
        <source>Адрес не открылся: нет программы, которая его откроет. %1</source>
        <translation>O endereço não abriu: não há programa para abri-lo. %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmAbout</name>
    <message>
        <source>О программе...</source>
        <translation>Sobre o Zantrope</translation>
    </message>
    <message>
        <source>Картинка игры Zantrope</source>
        <translation>Imagem do jogo Zantrope</translation>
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
        <translation>(escrever ao autor)</translation>
    </message>
    <message>
        <source>Арт: Zantrope team</source>
        <translation>Arte: Zantrope team</translation>
    </message>
    <message>
        <source>(связаться)</source>
        <translation>(escrever)</translation>
    </message>
    <message>
        <source>Спасибо всем, кто помогал испытывать игру,
и художникам команды за картинку заставки.</source>
        <translation>Obrigado a todos que ajudaram a testar o jogo,
e aos artistas da equipe pela imagem de abertura.</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmBest</name>
    <message>
        <source>маленькая игра</source>
        <translation>tabuleiro pequeno (4 × 4)</translation>
    </message>
    <message>
        <source>средняя игра</source>
        <translation>tabuleiro médio (6 × 6)</translation>
    </message>
    <message>
        <source>большая игра</source>
        <translation>tabuleiro grande (8 × 8)</translation>
    </message>
    <message>
        <source>Лучшие игроки...</source>
        <translation>Melhores jogadores</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации:</source>
        <translation>Melhores jogadores, categoria:</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Число ходов</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Лучшие игроки в номинации: %1</source>
        <extracomment>The list&apos;s label with its category as one line, e.g. &quot;Best players: small board (4 × 4)&quot;</extracomment>
        <translation>Melhores jogadores: %1</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmMain</name>
    <message>
        <source>Сделано ходов : </source>
        <translation>Jogadas feitas: </translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Лучшие из лучших...</source>
        <translation>Melhores jogadores...</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Маленькая</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Средняя</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Большая</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Своя...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>Картинки...</source>
        <translation>Biblioteca de imagens...</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Правила игры...</source>
        <translation>Regras do jogo...</translation>
    </message>
    <message>
        <source>Ощибка загрузки картинок</source>
        <extracomment>Misspelt on purpose in Russian; no need to copy the slip.</extracomment>
        <translation>Erro ao carregar as imagens</translation>
    </message>
    <message>
        <source>Файл с картинками не найден !</source>
        <translation>O arquivo de imagens não foi encontrado!</translation>
    </message>
    <message>
        <source>Ошибка загрузки картинок</source>
        <translation>Erro ao carregar as imagens</translation>
    </message>
    <message>
        <source>Картинки не загружены !</source>
        <translation>As imagens não foram carregadas!</translation>
    </message>
    <message>
        <source>Извините, игры не будет !</source>
        <translation>Desculpe, não haverá jogo!</translation>
    </message>
    <message>
        <source>Нет такого количества картинок !</source>
        <translation>Não há tantas imagens!</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>В окне</source>
        <translation>Em janela</translation>
    </message>
    <message>
        <source>Масштаб %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Картинки не загружены, игры не будет. Другие картинки: Настройка, Картинки...</source>
        <translation>As imagens não foram carregadas, não haverá jogo. Outras imagens: Configurações, Biblioteca de imagens...</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmName</name>
    <message>
        <source>Ваше имя</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Введите ваше имя, чемпион :</source>
        <translation>Digite seu nome, campeão:</translation>
    </message>
    <message>
        <source>Аноним</source>
        <extracomment>The name of a winner who gives none. The records keep it in Russian whatever is shown.</extracomment>
        <translation>Anônimo</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmRules</name>
    <message>
        <source>Правила игры</source>
        <translation>Regras do jogo</translation>
    </message>
    <message>
        <source>Правила игры :</source>
        <translation>Regras do jogo:</translation>
    </message>
    <message>
        <source>На прямоугольном поле расположены карточки, лежащие лицевой стороной вниз. Ваша задача - открывая карточки попарно, открыть все игровое поле. Одновременно можно открыть только 2 карточки. Если их </source>
        <extracomment>Three lines of 376 pixels, ending mid-sentence in a blank; the next text goes on.</extracomment>
        <translation>Num tabuleiro retangular há peças viradas para baixo. Sua tarefa é virá-las de duas em duas até descobrir todo o tabuleiro. Só é possível virar 2 peças de cada vez. Se as suas </translation>
    </message>
    <message>
        <source>лицевые стороны совпадут, карточки остаются открытыми, если нет - карточки переворачиваются обратно.</source>
        <extracomment>Two lines of 377 pixels, going on from the text above.</extracomment>
        <translation>imagens forem iguais, as peças ficam viradas para cima; se não, voltam a ser viradas.</translation>
    </message>
    <message>
        <source>Удачи !</source>
        <translation>Boa sorte!</translation>
    </message>
</context>
<context>
    <name>zt::ui::TfrmSetup</name>
    <message>
        <source>Настройка игры</source>
        <translation>Configurações do jogo</translation>
    </message>
    <message>
        <source>Параметры поля</source>
        <translation>Tamanho do tabuleiro</translation>
    </message>
    <message>
        <source>Ширина :</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Высота :</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 × %2: нечётное число плиток, пары не сложатся. Ширина или высота должна быть чётной</source>
        <translation>%1 × %2: número ímpar de peças, os pares não fecham. A largura ou a altura deve ser par</translation>
    </message>
</context>
</TS>
