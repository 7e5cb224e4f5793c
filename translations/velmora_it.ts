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
        <source>Turns the widgets of a window into rigid bodies that fall, tumble and come to rest.
Given a Qt Designer form, FORM.ui, it shows the form and makes its widgets fall;
a form may also be dropped on the window. What a form may hold, and the rest,
is told in the manual: man velmora.
It has no options of its own; Qt&apos;s work as usual (-platform NAME, -display NAME,
-style NAME, -reverse, ...; one dash or two, NAME after a space or &apos;=&apos;),
and --help-all lists them.</source>
        <translation>Trasforma i widget di una finestra in corpi rigidi che cadono, rotolano e si fermano.
Dato un form di Qt Designer, FORM.ui, mostra il form e ne fa cadere i widget;
un form si può anche trascinare sulla finestra. Che cosa può contenere un form,
e il resto, lo spiega il manuale (in inglese): man velmora.
Non ha opzioni proprie; quelle di Qt funzionano come sempre (-platform NOME,
-display NOME, -style NOME, -reverse, ...; con uno o due trattini, NOME dopo
uno spazio o un &apos;=&apos;), e --help-all le elenca.</translation>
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
    <name>main</name>
    <message>
        <source>%1; see &apos;velmora --help&apos;</source>
        <translation>%1; vedere &apos;velmora --help&apos;</translation>
    </message>
    <message>
        <source>cannot open a display: %1; run it in a desktop session, or under xvfb-run</source>
        <translation>impossibile aprire un display: %1; avviarlo in una sessione desktop, o con xvfb-run</translation>
    </message>
</context>
</TS>
