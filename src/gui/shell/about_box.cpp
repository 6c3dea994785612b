/*
 * Shows a dialog with the program's icon, name and version, a one-line description and the contact
 * and web addresses, a button that opens the web address and an OK button that accepts. Opening
 * goes through a replaceable UrlOpener, which defaults to QDesktopServices. The dialog watches the
 * icon label's events, so a double-click on the icon shows a message instead of reaching the
 * label.
 */
#include "gui/shell/about_box.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "gui/shell/program_icon.h"
#include "services/messages.h"

namespace nvk::gui {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent), open_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  setObjectName("TAboutBox");
  setWindowTitle("Norvalek");
  // Removes the title bar's help button.
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* icon = new QLabel(this);
  icon->setObjectName("ProgramIcon");
  icon->setPixmap(ProgramPixmap(64));
  icon->installEventFilter(this);
  icon_ = icon;

  auto* product = new QLabel("Norvalek 2.80", this);
  product->setObjectName("ProductName");
  QFont big = product->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.4);
  product->setFont(big);
  auto* what = new QLabel("Finds files, texts and duplicate files on your drives.", this);
  what->setObjectName("Comments");
  auto* mail = new QLabel(QString("E-mail: ") + kProjectEmail, this);
  mail->setObjectName("EMail");
  // The address labels can be selected with the mouse so their text can be copied.
  mail->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* site = new QLabel(QString("Web site: ") + kProjectSite, this);
  site->setObjectName("WebSite");
  site->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* go = new QPushButton("Goto Norvalek web site", this);
  go->setObjectName("SpeedButton1");
  // With auto-default off, Enter still triggers OK, the default button.
  go->setAutoDefault(false);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("BitBtn1");
  ok->setDefault(true);

  auto* grid = new QGridLayout(this);
  grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
  grid->addWidget(product, 0, 1);
  grid->addWidget(what, 1, 1);
  grid->addWidget(mail, 2, 1);
  grid->addWidget(site, 3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(go);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  grid->addLayout(buttons, 4, 0, 1, 2);
  grid->setColumnStretch(1, 1);

  connect(go, &QPushButton::clicked, this, &TAboutBox::OpenSite);
  connect(ok, &QPushButton::clicked, this, &TAboutBox::accept);
}

void TAboutBox::OpenSite() {
  // Does nothing when a test has set an empty opener; whether the open succeeded is ignored.
  if (open_) (void)open_(QUrl(QString::fromLatin1(kProjectSite)));
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == icon_ && event->type() == QEvent::MouseButtonDblClick) {
    InfoText("Sorry, there is no special effect...");
    // Returning true consumes the double-click; all other events go on to the base class.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace nvk::gui
