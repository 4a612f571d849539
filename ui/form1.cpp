// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>

#include "ui/face_button.h"
#include "ui/fonts.h"
#include "ui/guide_texts.h"

namespace esplora {
namespace {

// The layout is kept in twips, as the window was designed; a pixel is 15
// twips, and sizes that fall between pixels go to the nearest one.
int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QRect twips(int left, int top, int width, int height) {
  return QRect(px(left), px(top), px(width), px(height));
}

// Interior of a 3405-twip panel inside its 2-pixel border, and so on.
constexpr int kBorder = 2;
int interior(int twipsSide) { return px(twipsSide) - 2 * kBorder; }

QColor colour(int r, int g, int b) { return QColor(r, g, b); }

void paint(QWidget* widget, QPalette::ColorRole role, const QColor& c) {
  QPalette p = widget->palette();
  p.setColor(role, c);
  widget->setPalette(p);
}

QPushButton* button(const QString& text, const QRect& place, QWidget* parent) {
  auto* b = new FaceButton(text, parent);
  b->setGeometry(place);
  b->setFont(windowFont("Arial", 7.5, QFont::Bold));
  paint(b, QPalette::Button, colour(255, 224, 192));
  b->setMouseTracking(true);
  return b;
}

ListBox* list(const QString& field, const QStringList& items, const QRect& place, QWidget* parent) {
  auto* l = new ListBox(field, items, parent);
  l->setGeometry(place);
  l->setFont(windowFont("Arial", 7.5, QFont::Bold));
  // Only the field and the open list are orange; the arrow keeps the
  // system's button colour.
  paint(l, QPalette::Base, colour(255, 128, 0));
  return l;
}

// Every label's text starts at its top edge, as text placed by its label's
// top-left corner does.
QLabel* label(const QString& text, const QRect& place, const QFont& font, Qt::Alignment across, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(place);
  l->setFont(font);
  l->setAlignment(across | Qt::AlignTop);
  l->setFocusPolicy(Qt::NoFocus);
  return l;
}

// The handlers' codes: buttons 1 left, 2 right, 4 middle; keys 1 Shift,
// 2 Ctrl, 4 Alt.
int16_t buttonCodes(Qt::MouseButtons buttons) {
  return static_cast<int16_t>((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                              (buttons & Qt::MiddleButton ? 4 : 0));
}

int16_t shiftCodes(Qt::KeyboardModifiers modifiers) {
  return static_cast<int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                              (modifiers & Qt::ControlModifier ? 2 : 0) |
                              (modifiers & Qt::AltModifier ? 4 : 0));
}

}  // namespace

Form1::Form1(SiteOpener& opener, const std::string& programFolder)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      core_(std::make_unique<Form1Core>(*this, *this, opener, programFolder,
                                        PanelSizes{interior(3405), interior(3405), interior(5655)})) {
  setWindowTitle(QString::fromStdString(windowCaption()));
  setWindowIcon(QIcon(QStringLiteral(":/esplora-mandelbrot.xpm")));
  resize(px(10410), px(7425));
  setAutoFillBackground(true);
  paint(this, QPalette::Window, colour(255, 224, 192));
  setMouseTracking(true);
  buildControls();
  bindEvents();
  core_->Form_Load();
}

Form1::~Form1() {
  // The panel views present the core's panels: they must go before the core,
  // which as a member would otherwise die before QWidget deletes its children.
  delete Pic1;
  delete Pic2;
  delete Picesp;
}

void Form1::buildControls() {
  Form1State& s = core_->state();
  Pic1 = new PanelView(s.Pic1, this);
  Pic1->setGeometry(twips(0, 0, 3405, 3405));
  Pic2 = new PanelView(s.Pic2, this);
  Pic2->setGeometry(twips(0, 3360, 3405, 3405));
  Picesp = new PanelView(s.Picesp, this);
  Picesp->setGeometry(twips(3480, 0, 5655, 5655));

  Command1 = button(QStringLiteral("Mandelbrot"), twips(9240, 0, 1092, 492), this);
  // The caption "Ingrandisci Mandelbrot" wraps onto two lines.
  CmdIngrandisci = button(QStringLiteral("Ingrandisci\nMandelbrot"), twips(9240, 600, 1092, 612), this);
  Combo1 = list(QStringLiteral("Colore"),
                {"Rosso", "Verde", "Blu", "Viola", "Giallo", "Oro", "Verde acqua", "Bianco e nero"},
                twips(9240, 1320, 1092, 300), this);
  Combo2 = list(QStringLiteral("Aspetto"), {"2-D", "3-D"}, twips(9240, 1800, 1092, 300), this);
  Cmdespandi = button(QStringLiteral("Espandi"), twips(9240, 2160, 1092, 492), this);

  label1 = label(QString::fromUtf8(guida::kStart), twips(3480, 5760, 6930, 1020),
                 windowFont("Bookman Old Style", 9, 600), Qt::AlignHCenter, this);
  label1->setWordWrap(true);
  paint(label1, QPalette::WindowText, colour(255, 0, 0));
  label1->setMouseTracking(true);

  Label2 = label(QStringLiteral("Tutte le informazioni sul sito"), twips(3480, 6960, 2535, 255),
                 windowFont("Verdana", 8.25), Qt::AlignLeft, this);
  paint(Label2, QPalette::WindowText, colour(0, 0, 255));

  lblsito = label(QString::fromStdString(nomesito()), twips(6120, 6960, 2535, 255), windowFont("Verdana", 8.25),
                  Qt::AlignLeft, this);
  paint(lblsito, QPalette::WindowText, colour(0, 0, 255));
  lblsito->setMouseTracking(true);
  lblsito->setCursor(Qt::PointingHandCursor);

  LblAvviso = label(QStringLiteral("Attendere "), twips(240, 6840, 1620, 255),
                    windowFont("MS Sans Serif", 9.75, QFont::Bold, true), Qt::AlignHCenter, this);
  LblAvviso->setAutoFillBackground(true);
  paint(LblAvviso, QPalette::Window, colour(255, 0, 0));
  LblAvviso->hide();

  for (auto [widget, name] : std::initializer_list<std::pair<QWidget*, const char*>>{
           {Pic1, "Pic1"}, {Pic2, "Pic2"}, {Picesp, "Picesp"}, {Command1, "Command1"},
           {CmdIngrandisci, "CmdIngrandisci"}, {Cmdespandi, "Cmdespandi"}, {Combo1, "Combo1"}, {Combo2, "Combo2"},
           {label1, "label1"}, {Label2, "Label2"}, {lblsito, "lblsito"}, {LblAvviso, "LblAvviso"}})
    widget->setObjectName(QString::fromLatin1(name));
  setObjectName(QStringLiteral("Form1"));

  // Screen readers get each control's name and, as its description, the help
  // text the guide label shows for it.
  const struct {
    QWidget* control;
    const char* name;
    const char* help;
  } described[] = {
      {Pic1, "Vista attuale", guida::kPic1},
      {Pic2, "Disegno in corso", guida::kPic2},
      {Picesp, "Vista ingrandita", guida::kPicesp},
      {Command1, "Mandelbrot", guida::kCommand1},
      {CmdIngrandisci, "Ingrandisci Mandelbrot", guida::kCmdIngrandisci},
      {Cmdespandi, "Espandi", guida::kCmdespandi},
      {Combo1, "Colore", guida::kCombo1},
      {Combo2, "Aspetto", guida::kCombo2},
  };
  for (const auto& d : described) {
    d.control->setAccessibleName(QString::fromUtf8(d.name));
    d.control->setAccessibleDescription(QString::fromUtf8(d.help));
  }

  // Stacking, bottom first: the labels, then the controls up to Cmdespandi.
  for (QWidget* w : std::initializer_list<QWidget*>{label1, Label2, lblsito, LblAvviso, Pic1, CmdIngrandisci, Pic2,
                                                     Command1, Combo2, Combo1, Picesp, Cmdespandi})
    w->raise();

  QWidget* focusOrder[] = {Pic1, CmdIngrandisci, Pic2, Command1, Combo2, Combo1, Picesp, Cmdespandi};
  for (size_t k = 1; k < std::size(focusOrder); ++k) setTabOrder(focusOrder[k - 1], focusOrder[k]);
}

void Form1::bindEvents() {
  connect(Command1, &QPushButton::clicked, this, [this] { core_->Command1_Click(); });
  connect(CmdIngrandisci, &QPushButton::clicked, this, [this] { core_->CmdIngrandisci_Click(); });
  connect(Cmdespandi, &QPushButton::clicked, this, [this] { core_->Cmdespandi_Click(); });
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // A move over a control is that control's, never the window's.
    w->setAttribute(Qt::WA_NoMousePropagation);
    w->installEventFilter(this);
  }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      if (watched == Command1) core_->Command1_MouseMove();
      else if (watched == CmdIngrandisci) core_->CmdIngrandisci_MouseMove();
      else if (watched == Cmdespandi) core_->Cmdespandi_MouseMove();
      else if (watched == Pic2) core_->Pic2_MouseMove();
      else if (watched == Picesp) core_->Picesp_MouseMove();
      else if (watched == label1) core_->label1_MouseMove();
      else if (watched == lblsito) core_->lblsito_MouseMove();
      else if (watched == Pic1) {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPointF p = Pic1->toPanel(e->position());
        core_->pic1_MouseMove(buttonCodes(e->buttons()), shiftCodes(e->modifiers()), static_cast<float>(p.x()),
                              static_cast<float>(p.y()));
      }
      break;
    case QEvent::MouseButtonPress:
      if (watched == Pic1) {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPointF p = Pic1->toPanel(e->position());
        core_->pic1_MouseDown(buttonCodes(e->button()), shiftCodes(e->modifiers()), static_cast<float>(p.x()),
                              static_cast<float>(p.y()));
      }
      break;
    case QEvent::MouseButtonRelease: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (watched == Pic1) {
        const QPointF p = Pic1->toPanel(e->position());
        core_->pic1_MouseUp(buttonCodes(e->button()), shiftCodes(e->modifiers()), static_cast<float>(p.x()),
                            static_cast<float>(p.y()));
      } else if (watched == lblsito && e->button() == Qt::LeftButton &&
                 lblsito->rect().contains(e->position().toPoint())) {
        core_->lblsito_Click();
      }
      break;
    }
    case QEvent::FocusIn: {
      // Focus coming back from the list's own popup or from another window is
      // not the list getting the focus.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) break;
      if (watched == Combo1) core_->Combo1_GotFocus();
      else if (watched == Combo2) core_->Combo2_GotFocus();
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
  if (!childAt(event->position().toPoint())) core_->Form_MouseMove();
}

void Form1::changeEvent(QEvent* event) {
  // The window has no maximised state. Some window managers offer one in
  // spite of the hints; taking it back returns the window to its own size
  // and place.
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
    setWindowState(windowState() & ~Qt::WindowMaximized);
  QWidget::changeEvent(event);
}

void Form1::repaintNow() {
  repaint();
  // A top-level repaint leaves opaque children (the panels, the wait notice)
  // to their own dirty marks, which would wait for the event loop.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible()) w->repaint();
}

void Form1::setGuideText(const std::string& text) { label1->setText(QString::fromStdString(text)); }

void Form1::setLinkColour(Colore c) { paint(lblsito, QPalette::WindowText, colour(red(c), green(c), blue(c))); }

void Form1::setLinkBold(bool bold) {
  QFont f = lblsito->font();
  f.setBold(bold);
  lblsito->setFont(f);
}

void Form1::centreOnScreen() {
  const QRect screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->geometry();
  move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

}  // namespace esplora
