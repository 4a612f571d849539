// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace esplora::guida {

// The guide label's first text: note the space after "Mandelbrot,".
inline constexpr const char* kStart =
    "Questo programma permette di esplorare l'insieme di Mandelbrot, il tutto con molte opzioni "
    "riguardanti i colori e l'aspetto. Per capire bene il funzionamento del programma, passa con "
    "il mouse sulle parti che ti interessano e leggi qui.";

// Over the bare window and the guide label: no space after "Mandelbrot,".
inline constexpr const char* kGenerale =
    "Questo programma permette di esplorare l'insieme di Mandelbrot,il tutto con molte opzioni "
    "riguardanti i colori e l'aspetto. Per capire bene il funzionamento del programma, passa con "
    "il mouse sulle parti che ti interessano e leggi qui.";

// Neighbouring literals are joined with nothing between them, so each piece but the last must end
// in its own space; without it "lo " and "copia" would run together as "locopia".
inline constexpr const char* kCommand1 =
    "Disegna nella finestra in basso l'insieme di Mandelbrot a grandezza originale e quindi lo "
    "copia nella finestra in alto. Puoi scegliere il colore e l'aspetto preferito.";

// The text holds letters outside ASCII, such as è and à. In UTF-8 each takes two bytes, so the
// byte length is larger than the number of letters.
inline constexpr const char* kCmdIngrandisci =
    "Disegna nella finestra in basso a sinistra l'ingrandimento della zona selezionata "
    "dell'insieme di Mandelbrot. Quando il disegno è finito, viene copiato nella finestra in alto "
    "a sinistra, dove potrà essere selezionata e ingrandita un'altra zona. Puoi scegliere il "
    "colore e l'aspetto preferito.";

// Cmdespandi_MouseMove shows this on hover, so the warning about the long drawing can be read
// before the click.
inline constexpr const char* kCmdespandi =
    "Disegna più in grande il contenuto della finestra in basso a sinistra. Poiché la finestra è "
    "grande, bisogna pazientare un po' prima che il disegno sia finito, quindi è consigliabile "
    "cliccare qui solo per ingrandire qualcosa di molto bello. Puoi scegliere il colore e "
    "l'aspetto preferito.";

// The two list texts are set when a list gets the focus, not on hover as with the buttons and
// panels.
inline constexpr const char* kCombo1 = "Imposta il colore dell'insieme di Mandelbrot.";

inline constexpr const char* kCombo2 = "Imposta l'aspetto dell'insieme di Mandelbrot.";

// Set again on every move over the panel, drags included, before the rubber band is drawn.
inline constexpr const char* kPic1 =
    "Questo è un insieme di Mandelbrot. Puoi selezionarne una zona e ingrandirla cliccando su "
    "'Ingrandisci Mandelbrot'.";

// Sends the user to the panel above because the selection handlers work on Pic1 only.
inline constexpr const char* kPic2 =
    "Se in questa finestra è disegnato un ingrandimento dell'insieme di Mandelbrot, per "
    "ingrandirlo ulteriormente devi andare sulla finestra sopra a questa.";

// A space before the final full stop.
inline constexpr const char* kPicesp =
    "Cliccando su ESPANDI si ingrandirà, su questa finestra, l'immagine disegnata nella finestra "
    "in basso a sinistra .";

}  // namespace esplora::guida
