<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l&apos;aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra l&apos;aiuto, comprese le opzioni specifiche di Qt.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>The platform plugin to open the window with (xcb, wayland, offscreen, ...; name:arguments), or a list of them separated by &apos;;&apos;, tried in order. Overrides QT_QPA_PLATFORM.</source>
        <translation>Il plugin di piattaforma con cui aprire la finestra (xcb, wayland, offscreen, ...; nome:argomenti), o un elenco di plugin separati da &apos;;&apos;, provati in ordine. Ha la precedenza su QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>cartella</translation>
    </message>
    <message>
        <source>Another folder to look for platform plugins in.</source>
        <translation>Un&apos;altra cartella in cui cercare i plugin di piattaforma.</translation>
    </message>
    <message>
        <source>The platform theme, for dialogs and icons (gtk3, ...).</source>
        <translation>Il tema della piattaforma, per le finestre di dialogo e le icone (gtk3, ...).</translation>
    </message>
    <message>
        <source>Loads an input plugin (evdevtouch, tuiotouch, ...).</source>
        <translation>Carica un plugin di input (evdevtouch, tuiotouch, ...).</translation>
    </message>
    <message>
        <source>The X display to open (xcb), instead of DISPLAY.</source>
        <translation>Il display X da aprire (xcb), al posto di DISPLAY.</translation>
    </message>
    <message>
        <source>WxH+X+Y</source>
        <translation>LxA+X+Y</translation>
    </message>
    <message>
        <source>The window&apos;s size and place.</source>
        <translation>Dimensioni e posizione della finestra.</translation>
    </message>
    <message>
        <source>As --qwindowgeometry, on X11 only.</source>
        <translation>Come --qwindowgeometry, solo su X11.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titolo</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>Il titolo della finestra.</translation>
    </message>
    <message>
        <source>As --qwindowtitle, on X11 only.</source>
        <translation>Come --qwindowtitle, solo su X11.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>L&apos;icona della finestra.</translation>
    </message>
    <message>
        <source>As --qwindowicon, on X11 only.</source>
        <translation>Come --qwindowicon, solo su X11.</translation>
    </message>
    <message>
        <source>The program&apos;s resource name, as X window managers see it (xcb).</source>
        <translation>Il nome di risorsa del programma, come lo vedono i window manager di X (xcb).</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>The X visual to draw with (xcb).</source>
        <translation>Il visual X con cui disegnare (xcb).</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard (xcb).</source>
        <translation>Non cattura mai il mouse né la tastiera (xcb).</translation>
    </message>
    <message>
        <source>Grabs them even under a debugger (xcb, Qt&apos;s debug builds).</source>
        <translation>Li cattura anche sotto un debugger (xcb, build di debug di Qt).</translation>
    </message>
    <message>
        <source>The widget style (fusion, windows, ...).</source>
        <translation>Lo stile dei widget (fusion, windows, ...).</translation>
    </message>
    <message>
        <source>A style sheet for every widget.</source>
        <translation>Un foglio di stile per tutti i widget.</translation>
    </message>
    <message>
        <source>Lays the window out right to left.</source>
        <translation>Dispone la finestra da destra a sinistra.</translation>
    </message>
    <message>
        <source>The session to restore, as the session manager gives it.</source>
        <translation>La sessione da ripristinare, come la indica il gestore di sessione.</translation>
    </message>
    <message>
        <source>At exit, prints how many widgets were left and the most at once.</source>
        <translation>All&apos;uscita, stampa quanti widget erano rimasti e quanti ce n&apos;erano al massimo in una volta.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability plugin, for UI-testing tools.</source>
        <translation>Carica il plugin di testabilità di Qt, per gli strumenti che collaudano le interfacce.</translation>
    </message>
    <message>
        <source>A Qt Designer form to show and drop.</source>
        <translation>Un form di Qt Designer da mostrare e far cadere.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the form&apos;s file name is empty</source>
        <translation>il nome del file del form è vuoto</translation>
    </message>
    <message>
        <source>Turns the widgets of a window into rigid bodies that fall, tumble and come to rest.
Given a Qt Designer form, FORM.ui, it shows the form and makes its widgets fall;
a form may also be dropped on the window. What a form may hold, and the rest,
is told in the manual: man velmora.
Qt&apos;s options work as usual (-platform NAME, -display NAME, -style NAME, -reverse,
...; one dash or two, NAME after a space or &apos;=&apos;), and --help-all lists them.

velmora --run PROGRAM [ARGS...] starts any Qt 6 Widgets program with Velmora&apos;s
plugin instead: Ctrl+Alt+G makes its active window fall (again: freeze; again:
fall on) and Ctrl+Alt+Z puts it back; VELMORA_KEYS=&quot;fall=KEY;back=KEY&quot; sets
other keys. ARGS are PROGRAM&apos;s own; velmora exits with PROGRAM&apos;s status (127: not
found, 126: not runnable).</source>
        <translation>Trasforma i widget di una finestra in corpi rigidi che cadono, rotolano e si fermano.
Dato un form di Qt Designer, FORM.ui, mostra il form e ne fa cadere i widget;
un form si può anche trascinare sulla finestra. Che cosa può contenere un form,
e il resto, lo spiega il manuale (in inglese): man velmora.
Le opzioni di Qt funzionano come sempre (-platform NOME, -display NOME, -style NOME,
-reverse, ...; con uno o due trattini, NOME dopo uno spazio o un &apos;=&apos;), e
--help-all le elenca.

velmora --run PROGRAMMA [ARGOMENTI...] avvia invece un qualsiasi programma Qt 6 Widgets
con il plugin di Velmora: Ctrl+Alt+G fa cadere la sua finestra attiva (di nuovo: la
ferma; ancora: riprende a cadere) e Ctrl+Alt+Z la ricompone; VELMORA_KEYS=&quot;fall=TASTO;back=TASTO&quot;
imposta altri tasti. Gli ARGOMENTI sono di PROGRAMMA; velmora esce con lo stato di
PROGRAMMA (127: non trovato, 126: non eseguibile).</translation>
    </message>
    <message>
        <source>Starts PROGRAM with the plugin; the arguments after it are PROGRAM&apos;s. Must come last.</source>
        <translation>Avvia PROGRAM con il plugin; gli argomenti che seguono sono di PROGRAM. Va messo per ultimo.</translation>
    </message>
    <message>
        <source>--run takes PROGRAM as the next argument, not after &apos;=&apos;</source>
        <translation>--run vuole PROGRAM come argomento seguente, non dopo &apos;=&apos;</translation>
    </message>
    <message>
        <source>--run takes no form (&apos;%1&apos;)</source>
        <translation>--run non accetta un form (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>--run takes no option before it (&apos;-%1&apos;)</source>
        <translation>--run non accetta opzioni prima di sé (&apos;-%1&apos;)</translation>
    </message>
    <message>
        <source>the program&apos;s name is empty</source>
        <translation>il nome del programma è vuoto</translation>
    </message>
</context>
<context>
    <name>TConnectionCheck</name>
    <message>
        <source>the connection at line %1 calls deleteLater() of &apos;%2&apos;; a form may not delete its own widgets</source>
        <translation>la connessione alla riga %1 chiama deleteLater() di &apos;%2&apos;; un form non può eliminare i propri widget</translation>
    </message>
    <message>
        <source>connections call one another without end: %1 (line %2)</source>
        <translation>le connessioni si chiamano l&apos;una con l&apos;altra all&apos;infinito: %1 (riga %2)</translation>
    </message>
</context>
<context>
    <name>TCountCheck</name>
    <message>
        <source>elements nested %1 deep at line %2; at most %3</source>
        <translation>elementi annidati su %1 livelli alla riga %2; al massimo %3</translation>
    </message>
    <message>
        <source>nested %1 deep at line %2; at most %3 widgets or layouts deep</source>
        <translation>annidamento di %1 livelli alla riga %2; al massimo %3 livelli di widget o layout</translation>
    </message>
    <message>
        <source>%1 custom widgets by line %2; at most %3</source>
        <translation>%1 widget personalizzati fino alla riga %2; al massimo %3</translation>
    </message>
    <message>
        <source>the form&apos;s strings hold %1 characters by line %2; at most %3 in all</source>
        <translation>le stringhe del form contengono %1 caratteri fino alla riga %2; al massimo %3 in tutto</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>ordinal: 1st, 21st</comment>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <comment>ordinal: 2nd, 22nd</comment>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <comment>ordinal: 3rd, 23rd</comment>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>ordinal: 4th, 11th, 2000th</comment>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1 widgets; at most %2 (the %3 at line %4)</source>
        <translation>%1 widget; al massimo %2 (il %3 alla riga %4)</translation>
    </message>
    <message>
        <source>%1 elements; at most %2 (the %3 at line %4)</source>
        <translation>%1 elementi; al massimo %2 (il %3 alla riga %4)</translation>
    </message>
    <message>
        <source>the documents of the form&apos;s text editors and browsers hold %1 characters by line %2; at most %3 in all</source>
        <translation>i documenti degli editor e dei browser di testo del form contengono %1 caratteri fino alla riga %2; al massimo %3 in tutto</translation>
    </message>
</context>
<context>
    <name>TCustomWidgetCheck</name>
    <message>
        <source>custom widget &apos;%1&apos; extends itself (line %2)</source>
        <translation>il widget personalizzato &apos;%1&apos; estende se stesso (riga %2)</translation>
    </message>
    <message>
        <source>custom widgets extend in a circle: %1 (line %2)</source>
        <translation>i widget personalizzati si estendono in cerchio: %1 (riga %2)</translation>
    </message>
</context>
<context>
    <name>TDisplayProbe</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an X display name</source>
        <translation>&apos;%1&apos; non è un nome di display X</translation>
    </message>
    <message>
        <source>no X server at %1 accepts a connection</source>
        <translation>nessun server X su %1 accetta connessioni</translation>
    </message>
    <message>
        <source>WAYLAND_SOCKET is not an open socket</source>
        <translation>WAYLAND_SOCKET non è un socket aperto</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is empty</source>
        <translation>WAYLAND_DISPLAY è vuota</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR non è impostata</translation>
    </message>
    <message>
        <source>no Wayland compositor at %1 accepts a connection</source>
        <translation>nessun compositor Wayland su %1 accetta connessioni</translation>
    </message>
    <message>
        <source>the platform plugin &apos;%1&apos; is not installed</source>
        <translation>il plugin di piattaforma &apos;%1&apos; non è installato</translation>
    </message>
    <message>
        <source>%1 names no platform</source>
        <translation>%1 non indica alcuna piattaforma</translation>
    </message>
    <message>
        <source>, and </source>
        <extracomment>Joins the reasons why each platform cannot open: &quot;A, and B&quot;.</extracomment>
        <translation> e </translation>
    </message>
</context>
<context>
    <name>TFormFmxPhysics</name>
    <message>
        <source>CheckBox</source>
        <extracomment>The window&apos;s design fixes this text: every language keeps it as it is.</extracomment>
        <translation>CheckBox</translation>
    </message>
    <message>
        <source>Button</source>
        <extracomment>The window&apos;s design fixes this text: every language keeps it as it is.</extracomment>
        <translation>Button</translation>
    </message>
    <message>
        <source>Panel</source>
        <extracomment>The window&apos;s design fixes this text: every language keeps it as it is.</extracomment>
        <translation>Panel</translation>
    </message>
    <message>
        <source>SpeedButton</source>
        <extracomment>The window&apos;s design fixes this text: every language keeps it as it is.</extracomment>
        <translation>SpeedButton</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <extracomment>The window&apos;s design fixes this text: every language keeps it as it is.</extracomment>
        <translation>RadioButton</translation>
    </message>
    <message>
        <source>ListBoxItem1</source>
        <extracomment>The window&apos;s design fixes this text: every language keeps it as it is.</extracomment>
        <translation>ListBoxItem1</translation>
    </message>
    <message>
        <source>ListBoxItem2</source>
        <extracomment>The window&apos;s design fixes this text: every language keeps it as it is.</extracomment>
        <translation>ListBoxItem2</translation>
    </message>
    <message>
        <source>ListBoxItem3</source>
        <extracomment>The window&apos;s design fixes this text: every language keeps it as it is.</extracomment>
        <translation>ListBoxItem3</translation>
    </message>
    <message>
        <source>I&apos;m a label</source>
        <extracomment>The window&apos;s design fixes this text: every language keeps it as it is.</extracomment>
        <translation>I&apos;m a label</translation>
    </message>
    <message>
        <source>some text</source>
        <extracomment>The window&apos;s design fixes this text: every language keeps it as it is.</extracomment>
        <translation>some text</translation>
    </message>
</context>
<context>
    <name>TFormReader</name>
    <message>
        <source>the file holds a document type declaration (line %1); forms have none</source>
        <translation>il file contiene una dichiarazione del tipo di documento (riga %1); i form non ne hanno</translation>
    </message>
    <message>
        <source>the file refers to the entity &amp;%1; (line %2); forms use none</source>
        <translation>il file fa riferimento all&apos;entità &amp;%1; (riga %2); i form non ne usano</translation>
    </message>
    <message>
        <source>the form holds no widget: its &lt;ui&gt; element has no &lt;widget&gt; (line %1)</source>
        <translation>il form non contiene alcun widget: il suo elemento &lt;ui&gt; non ha un &lt;widget&gt; (riga %1)</translation>
    </message>
    <message>
        <source>not a Qt Designer form: the root element is &lt;%1&gt;, not &lt;ui&gt; (line %2)</source>
        <translation>non è un form di Qt Designer: l&apos;elemento radice è &lt;%1&gt;, non &lt;ui&gt; (riga %2)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>not a Qt Designer form: the file holds no element (line %1)</source>
        <translation>non è un form di Qt Designer: il file non contiene alcun elemento (riga %1)</translation>
    </message>
    <message>
        <source>the file ends before its element &lt;%1&gt; at line %2 is closed (line %3)</source>
        <translation>il file finisce prima che il suo elemento &lt;%1&gt; alla riga %2 sia chiuso (riga %3)</translation>
    </message>
    <message>
        <source>the element &lt;%1&gt; opened at line %2 is closed by &lt;/%3&gt; at line %4</source>
        <translation>l&apos;elemento &lt;%1&gt; aperto alla riga %2 è chiuso da &lt;/%3&gt; alla riga %4</translation>
    </message>
    <message>
        <source>the file is not text in its encoding (UTF-8 unless it says otherwise): bytes that are no character at %1</source>
        <translation>il file non è testo nella sua codifica (UTF-8, se non ne dichiara un&apos;altra): byte che non formano un carattere a %1</translation>
    </message>
    <message>
        <source>the file holds a character XML does not allow at %1</source>
        <translation>il file contiene un carattere che XML non ammette a %1</translation>
    </message>
    <message>
        <source>not a Qt Designer form: the file is not XML (%1)</source>
        <translation>non è un form di Qt Designer: il file non è XML (%1)</translation>
    </message>
    <message>
        <source>more after the form&apos;s end at %1</source>
        <translation>altro contenuto dopo la fine del form a %1</translation>
    </message>
    <message>
        <source>not well-formed XML at %1: %2</source>
        <translation>XML non ben formato a %1: %2</translation>
    </message>
</context>
<context>
    <name>TLayoutCheck</name>
    <message>
        <source>the widget at line %1 has a second layout at line %2; a widget has one</source>
        <translation>il widget alla riga %1 ha un secondo layout alla riga %2; un widget ne ha uno solo</translation>
    </message>
    <message>
        <source>the grid layouts hold %1 cells by line %2 (rows × columns); at most %3 in all</source>
        <translation>i layout a griglia contengono %1 celle fino alla riga %2 (righe × colonne); al massimo %3 in tutto</translation>
    </message>
    <message>
        <source>%1 lists %2 rows or columns at line %3; at most %4</source>
        <translation>%1 elenca %2 righe o colonne alla riga %3; al massimo %4</translation>
    </message>
    <message>
        <source>%1 value %2 at line %3; values run from 0 to %4</source>
        <translation>%1: valore %2 alla riga %3; i valori vanno da 0 a %4</translation>
    </message>
    <message>
        <source>rows run from 0 to %1 and columns from 0 to 1</source>
        <translation>le righe vanno da 0 a %1 e le colonne da 0 a 1</translation>
    </message>
    <message>
        <source>rows and columns run from 0 to %1</source>
        <translation>righe e colonne vanno da 0 a %1</translation>
    </message>
    <message>
        <source>form row %1, column %2 at line %3 is taken already (line %4)</source>
        <translation>la cella del form alla riga %1, colonna %2 (riga %3 del file) è già occupata (riga %4)</translation>
    </message>
    <message>
        <source>form row</source>
        <translation>riga del form</translation>
    </message>
    <message>
        <source>form column</source>
        <translation>colonna del form</translation>
    </message>
    <message>
        <source>grid row</source>
        <translation>riga della griglia</translation>
    </message>
    <message>
        <source>grid column</source>
        <translation>colonna della griglia</translation>
    </message>
    <message>
        <source>layout row</source>
        <translation>riga del layout</translation>
    </message>
    <message>
        <source>layout column</source>
        <translation>colonna del layout</translation>
    </message>
    <message>
        <source>%1 %2 at line %3; %4</source>
        <extracomment>%1 is a place such as &quot;grid row&quot;, %2 its number, %4 the range allowed.</extracomment>
        <translation>%1 %2 (riga %3 del file); %4</translation>
    </message>
    <message>
        <source>rowspan %1 from row %2 at line %3; spans are at least 1 and end by row %4</source>
        <translation>rowspan %1 dalla riga %2 (riga %3 del file); le estensioni valgono almeno 1 e finiscono entro la riga %4</translation>
    </message>
    <message>
        <source>colspan %1 from column %2 at line %3; spans are at least 1 and end by column %4</source>
        <translation>colspan %1 dalla colonna %2 alla riga %3; le estensioni valgono almeno 1 e finiscono entro la colonna %4</translation>
    </message>
</context>
<context>
    <name>TNumberCheck</name>
    <message>
        <source>%1 %2 at line %3; such numbers run from %4 to %5</source>
        <extracomment>%1 is the property (and the part of its value, &quot;minimumSize width&quot;), %2 its number.</extracomment>
        <translation>%1 %2 alla riga %3; questi numeri vanno da %4 a %5</translation>
    </message>
</context>
<context>
    <name>TProgramRun</name>
    <message>
        <source>command not found</source>
        <translation>comando non trovato</translation>
    </message>
</context>
<context>
    <name>TTableCheck</name>
    <message>
        <source>table widgets of %1 cells by line %2 (rows × columns); at most %3 in all</source>
        <translation>tabelle di %1 celle fino alla riga %2 (righe × colonne); al massimo %3 in tutto</translation>
    </message>
    <message>
        <source>table item at row %1, column %2 (line %3) lies outside its table of %4 rows and %5 columns</source>
        <translation>l&apos;elemento di tabella alla riga %1, colonna %2 (riga %3 del file) è fuori dalla sua tabella di %4 righe e %5 colonne</translation>
    </message>
</context>
<context>
    <name>TToolBand</name>
    <message>
        <source>Oops .....</source>
        <extracomment>The window&apos;s design fixes this text: every language keeps it as it is.</extracomment>
        <translation>Oops .....</translation>
    </message>
    <message>
        <source>Start or freeze the fall; while the widgets fall, drag one with the right button (or Ctrl + left) to pick it up and throw it.</source>
        <translation>Avvia o blocca la caduta; mentre i widget cadono, trascinane uno con il tasto destro (o Ctrl + tasto sinistro) per afferrarlo e lanciarlo.</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <extracomment>The window&apos;s design fixes this text, Italian for &quot;Reset&quot; (deals the widgets into rows): every language keeps it as it is.</extracomment>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Put back</source>
        <extracomment>Flies every widget back to the place it had before the fall.</extracomment>
        <translation>Ricomponi</translation>
    </message>
    <message>
        <source>Fly every widget back to its place (Ctrl+Z)</source>
        <translation>Riporta in volo ogni widget al suo posto (Ctrl+Z)</translation>
    </message>
</context>
<context>
    <name>TUiFileCheck</name>
    <message>
        <source>picture</source>
        <translation>immagine</translation>
    </message>
    <message>
        <source>resource file</source>
        <translation>file di risorse</translation>
    </message>
    <message>
        <source>style sheet image</source>
        <translation>immagine del foglio di stile</translation>
    </message>
    <message>
        <source>rich text image</source>
        <translation>immagine del testo formattato</translation>
    </message>
    <message>
        <source>rich text file</source>
        <translation>file del testo formattato</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file is %1 bytes long; forms are at most %2 bytes (%3 KiB)</source>
        <translation>il file è lungo %1 byte; i form sono al massimo di %2 byte (%3 KiB)</translation>
    </message>
</context>
<context>
    <name>TUiFormFile</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
</context>
<context>
    <name>TUiFormLoader</name>
    <message>
        <source>&apos;%1&apos; is no value of %2::%3</source>
        <translation>&apos;%1&apos; non è un valore di %2::%3</translation>
    </message>
    <message>
        <source>a %1 where %2 is wanted</source>
        <translation>un valore %1 dove serve un %2</translation>
    </message>
    <message>
        <source>%1 at line %2, column %3</source>
        <translation>%1 alla riga %2, colonna %3</translation>
    </message>
    <message>
        <source>QUiLoader cannot read it: %1</source>
        <translation>QUiLoader non riesce a leggerlo: %1</translation>
    </message>
    <message>
        <source>QUiLoader cannot create the form&apos;s top-level widget, of class &apos;%1&apos; (line %2)</source>
        <translation>QUiLoader non riesce a creare il widget principale del form, di classe &apos;%1&apos; (riga %2)</translation>
    </message>
    <message>
        <source>the form needs %1 × %2 pixels; at most %3 × %4</source>
        <translation>il form richiede %1 × %2 pixel; al massimo %3 × %4</translation>
    </message>
    <message>
        <source>connection %1 → %2 left out: the form has no object &apos;%3&apos;</source>
        <translation>connessione %1 → %2 tralasciata: il form non ha alcun oggetto &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: riga %2: %3</translation>
    </message>
    <message>
        <source>the %1 &apos;%2&apos; at line %3 is not a regular file; a form may name only files</source>
        <translation>%1 &apos;%2&apos; alla riga %3: non è un file regolare; un form può indicare solo file</translation>
    </message>
    <message>
        <source>the %1 &apos;%2&apos; at line %3 is %4 bytes long; files a form names are at most %5 bytes (%6 MiB)</source>
        <translation>%1 &apos;%2&apos; alla riga %3: è lungo %4 byte; i file indicati da un form sono al massimo di %5 byte (%6 MiB)</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; shown as the class it extends, %3</source>
        <translation>%1 &apos;%2&apos; mostrato come la classe che estende, %3</translation>
    </message>
    <message>
        <source>unknown class %1: widget &apos;%2&apos; left out, with all it holds</source>
        <translation>classe sconosciuta %1: widget &apos;%2&apos; tralasciato, con tutto ciò che contiene</translation>
    </message>
    <message>
        <source>unknown layout class %1: layout &apos;%2&apos; left out, with all it holds</source>
        <translation>classe di layout sconosciuta %1: layout &apos;%2&apos; tralasciato, con tutto ciò che contiene</translation>
    </message>
    <message>
        <source>connection left out: no %1 %2</source>
        <translation>connessione tralasciata: %1 %2 inesistente</translation>
    </message>
    <message>
        <source>connection %1 → %2 left out: their arguments do not match</source>
        <translation>connessione %1 → %2 tralasciata: i loro argomenti non corrispondono</translation>
    </message>
    <message>
        <source>property %1 of &apos;%2&apos; left out: %3 has no such property</source>
        <translation>proprietà %1 di &apos;%2&apos; tralasciata: %3 non ha questa proprietà</translation>
    </message>
    <message>
        <source>property %1 of &apos;%2&apos; left out: %3</source>
        <translation>proprietà %1 di &apos;%2&apos; tralasciata: %3</translation>
    </message>
    <message>
        <source>resource file &apos;%1&apos; not read (QUiLoader reads none): its pictures are left out</source>
        <translation>file di risorse &apos;%1&apos; non letto (QUiLoader non ne legge): le sue immagini sono tralasciate</translation>
    </message>
    <message>
        <source>picture &apos;%1&apos; left out: no such file in %2</source>
        <translation>immagine &apos;%1&apos; tralasciata: il file non esiste in %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; shown as the class it extends through %3, %4</source>
        <translation>%1 &apos;%2&apos; mostrato come la classe che estende tramite %3, %4</translation>
    </message>
    <message>
        <source> through %1</source>
        <translation> tramite %1</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; left out, with all it holds: the class it extends%3, %4, is unknown</source>
        <translation>%1 &apos;%2&apos; tralasciato, con tutto ciò che contiene: la classe che estende%3, %4, è sconosciuta</translation>
    </message>
    <message>
        <source>tab stop &apos;%1&apos; left out: the form has no widget of that name</source>
        <translation>ordine di tabulazione per &apos;%1&apos; tralasciato: il form non ha un widget con quel nome</translation>
    </message>
    <message>
        <source>file &apos;%1&apos; left out: %2</source>
        <translation>file &apos;%1&apos; tralasciato: %2</translation>
    </message>
    <message>
        <source>picture &apos;%1&apos; left out: %2</source>
        <translation>immagine &apos;%1&apos; tralasciata: %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; see &apos;velmora --help&apos;</source>
        <translation>%1; vedere &apos;velmora --help&apos;</translation>
    </message>
    <message>
        <source>cannot open a display: %1; run it in a desktop session, or under xvfb-run</source>
        <translation>impossibile aprire un display: %1; avviarlo in una sessione desktop, o con xvfb-run</translation>
    </message>
    <message>
        <source>the plugin is not installed beside velmora (no %1)</source>
        <translation>il plugin non è installato accanto a velmora (manca %1)</translation>
    </message>
</context>
</TS>
