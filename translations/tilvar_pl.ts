<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Form1</name>
    <message>
        <source>Cell %1</source>
        <extracomment>The accessible name of the label inside cell box %1 (1 to 9).</extracomment>
        <translation>Pole %1</translation>
    </message>
    <message>
        <source>A click turns block %1: %2</source>
        <extracomment>What a click on a cell does; %1: the block, 1 to 4; %2: its cells, e.g. &quot;cells 1, 2, 4, 5&quot;.</extracomment>
        <translation>Kliknięcie obraca blok %1: %2</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as a screen reader names it; %1: its row, %2: its column (1 to 3); %3: its number, or nothing before the first game.</extracomment>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3, in the highlighted block</source>
        <extracomment>As &quot;Row %1, column %2: %3&quot;, for a cell of the block the pointer highlights.</extracomment>
        <translation>Wiersz %1, kolumna %2: %3, w podświetlonym bloku</translation>
    </message>
    <message>
        <source>Correct position: %1</source>
        <extracomment>The count&apos;s accessible name: how many numbers stand in their place, &quot;00&quot; to &quot;09&quot;.</extracomment>
        <translation>Dobrze ułożone: %1</translation>
    </message>
    <message>
        <source>Click me to rotate the number</source>
        <extracomment>Tool tip of every cell, spoken by the number itself: playful.</extracomment>
        <translation>Kliknij mnie, a się zakręcę!</translation>
    </message>
    <message>
        <source>Time :</source>
        <extracomment>Caption before the clock; the blank before the colon is part of the look. Short: about 5 letters fit.</extracomment>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Correct position</source>
        <extracomment>Caption above the count of numbers in their place; one line of about 15 letters fits.</extracomment>
        <translation>Dobrze ułożone</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <extracomment>Button; &amp; marks its access key (Alt+letter), unique among the three buttons. About 10 letters fit.</extracomment>
        <translation>&amp;Graj</translation>
    </message>
    <message>
        <source>Let&apos;s get it on !!</source>
        <extracomment>Tool tip of Start Game: an over-eager cheer.</extracomment>
        <translation>No to jazda!!</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <extracomment>Button; &amp; marks its access key, unique among the three buttons. About 10 letters fit.</extracomment>
        <translation>&amp;O grze...</translation>
    </message>
    <message>
        <source>Who make me ??</source>
        <extracomment>Tool tip of About: the button asks, in clumsy grammar on purpose, who made it.</extracomment>
        <translation>Kto mnie zrobić ??</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <extracomment>Button; &amp; marks its access key, unique among the three buttons. About 10 letters fit.</extracomment>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>I&apos;m too stupid to play this...</source>
        <extracomment>Tool tip of Exit Game: the player who gives up, mocking themselves.</extracomment>
        <translation>Jestem za głupi na tę grę...</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>The clock as a screen reader names it; %1: the time it shows, hours:minutes:seconds.</extracomment>
        <translation>Czas: %1</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>You Win !!</source>
        <extracomment>Title of the window that congratulates on a win, as the picture shows it: a cheer.</extracomment>
        <translation>Wygrana!!</translation>
    </message>
    <message>
        <source>Well done</source>
        <extracomment>The other words on the congratulation picture, read by screen readers.</extracomment>
        <translation>Dobra robota</translation>
    </message>
</context>
<context>
    <name>PlayNews</name>
    <message>
        <source>cells %1</source>
        <extracomment>The cells of a block, read after a colon: &quot;cells 2, 3, 5, 6&quot;.</extracomment>
        <translation>pola %1</translation>
    </message>
    <message>
        <source>You win</source>
        <translation>Wygrana</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Correct position: %1</source>
        <extracomment>How many numbers stand in their place, 0 to 9.</extracomment>
        <translation>Dobrze ułożone: %1</translation>
    </message>
    <message>
        <source>Block %1 highlighted: %2</source>
        <extracomment>%2: the block&apos;s cells, e.g. &quot;cells 1, 2, 4, 5&quot;.</extracomment>
        <translation>Blok %1 podświetlony: %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <extracomment>%1: the row, 1 to 3 from the top; %2: its three numbers, e.g. &quot;2, 6, 3&quot;.</extracomment>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>Block %1 turned: %2</source>
        <extracomment>%1: the block, 1 to 4; %2: its four numbers after the turn, e.g. &quot;4, 1, 6, 2&quot;.</extracomment>
        <translation>Blok %1 obrócony: %2</translation>
    </message>
    <message>
        <source>Block %1 turned twice: %2</source>
        <extracomment>The same block turned twice in a row; %1: the block; %2: its four numbers.</extracomment>
        <translation>Blok %1 obrócony dwa razy: %2</translation>
    </message>
    <message numerus="yes">
        <source>Block %1 turned %n times: %2</source>
        <extracomment>The same block turned %n times in a row (3 or more); %1: the block; %2: its four numbers.</extracomment>
        <translation>
            <numerusform>Blok %1 obrócony %n raz: %2</numerusform>
            <numerusform>Blok %1 obrócony %n razy: %2</numerusform>
            <numerusform>Blok %1 obrócony %n razy: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the numbers of a list, as in &quot;cells 2, 3, 5, 6&quot; or &quot;Row 1: 2, 6, 3&quot;; the blank after it is part of the text. A screen reader reads it, and braille shows it as written.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>Between two sentences of the news, as in &quot;You win. Block 4 turned: 5, 6, 8, 9&quot;; the blank after it is part of the text. A screen reader reads it, and braille shows it as written.</extracomment>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tilvar</source>
        <extracomment>Title of the About window, read by screen readers.</extracomment>
        <translation>O grze Tilvar</translation>
    </message>
    <message>
        <source>Tilvar. Version %1. Dorvane 2002</source>
        <extracomment>The words on the About picture, read by screen readers; Tilvar and Dorvane are names, %1 the version (1.0).</extracomment>
        <translation>Tilvar. Wersja %1. Dorvane 2002</translation>
    </message>
</context>
</TS>
