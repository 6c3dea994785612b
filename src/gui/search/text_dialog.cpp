/*
 * Builds the modal dialog of the text search and moves its parameters between TText and the
 * controls. Prepare stores the TText and RecordStore and fills the fields from LoadTextParameters.
 * Continue reads the fields back into a TextDialogInput and passes them to TakeTextDialog, which
 * either accepts them and ends the dialog with kDialogOk, or returns a message and a span of the
 * search text to select. Prepare must run before Continue, because Continue dereferences the
 * stored pointers. Cancel, Escape and the close button all end with kDialogCancel through the
 * overridden reject.
 */
#include "gui/search/text_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "gui/qt_strings.h"
#include "gui/shell/main_window_windows.h"
#include "searches/text_search.h"
#include "services/messages.h"

namespace nvk::gui {

namespace {

// One digit, 0 to 9; typing it ticks the box beside it.
QLineEdit* DigitEdit(QWidget* parent, const char* name, QCheckBox* box) {
  auto* e = Named(new QLineEdit(parent), name);
  // The length limit and the validator together allow either an empty field or a single digit.
  e->setMaxLength(1);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]?"), e));
  // Wide enough for two digits plus 16 pixels of frame and margin.
  e->setFixedWidth(e->fontMetrics().horizontalAdvance("00") + 16);
  // textEdited fires only for user edits, so Fill's setText does not tick the box.
  QObject::connect(e, &QLineEdit::textEdited, box, [box] {
    if (!box->isChecked()) box->setChecked(true);
  });
  return e;
}

}  // namespace

TDlgText::TDlgText(QWidget* parent) : QDialog(parent) {
  setObjectName("DlgText");
  setWindowTitle("Search Text");
  auto* col = new QVBoxLayout(this);

  auto* textRow = new QHBoxLayout;
  sText_ = Named(new QLineEdit(this), "SText");
  // The search text is limited to 40 characters.
  sText_->setMaxLength(40);
  sText_->setMinimumWidth(320);
  auto* label = new QLabel("Text:", this);
  label->setBuddy(sText_);
  textRow->addWidget(label);
  textRow->addWidget(sText_, 1);
  col->addLayout(textRow);

  auto* mode = new QHBoxLayout;
  rbText_ = Named(new QRadioButton("Te&xt", this), "RBText");
  rbHex_ = Named(new QRadioButton("Hex c&odes", this), "RBHex");
  mode->addWidget(rbText_);
  mode->addWidget(rbHex_);
  mode->addStretch();
  col->addLayout(mode);

  auto* options = new QGroupBox("Options", this);
  auto* grid = new QGridLayout(options);
  cbCase_ = Named(new QCheckBox("&Match case", options), "CBCase");
  cbOne_ = Named(new QCheckBox("Search only &1 text in each file", options), "CBOne");
  cbWord_ = Named(new QCheckBox("&Whole words only", options), "CBWord");
  cbLineNr_ = Named(new QCheckBox("Show line numbers", options), "CBLineNr");
  cbLine_ = Named(new QCheckBox("Show found lines", options), "CBLine");
  grid->addWidget(cbCase_, 0, 0);
  grid->addWidget(cbWord_, 0, 1);
  grid->addWidget(cbOne_, 1, 0);
  grid->addWidget(cbLine_, 1, 1);
  grid->addWidget(cbLineNr_, 2, 1);
  col->addWidget(options);

  auto* lines = new QGroupBox("Lines", this);
  auto* lineGrid = new QGridLayout(lines);
  cbBefore_ = Named(new QCheckBox(lines), "CBBefore");
  cbAfter_ = Named(new QCheckBox(lines), "CBAfter");
  eBefore_ = DigitEdit(lines, "EBefore", cbBefore_);
  eAfter_ = DigitEdit(lines, "EAfter", cbAfter_);
  lineGrid->addWidget(cbBefore_, 0, 0);
  lineGrid->addWidget(eBefore_, 0, 1);
  lineGrid->addWidget(new QLabel("Lines shown before text location (max. 9)", lines), 0, 2);
  lineGrid->addWidget(cbAfter_, 1, 0);
  lineGrid->addWidget(eAfter_, 1, 1);
  lineGrid->addWidget(new QLabel("Lines shown after text location (max. 9)", lines), 1, 2);
  lineGrid->setColumnStretch(2, 1);
  col->addWidget(lines);

  auto* buttons = new QHBoxLayout;
  auto* go = Named(new QPushButton("C&ontinue", this), "BitBtn1");
  // Enter in the dialog runs Continue.
  go->setDefault(true);
  auto* cancel = Named(new QPushButton("&Cancel", this), "BtnCancel");
  buttons->addStretch();
  buttons->addWidget(go);
  buttons->addWidget(cancel);
  col->addLayout(buttons);

  connect(go, &QPushButton::clicked, this, &TDlgText::Continue);
  connect(cancel, &QPushButton::clicked, this, &TDlgText::reject);
}

void TDlgText::Prepare(TText& text, RecordStore& store) {
  text_ = &text;
  store_ = &store;
  Fill(text.LoadTextParameters(store));
  sText_->setFocus();
  sText_->selectAll();
}

int TDlgText::Run(TText& text, RecordStore& store) {
  Prepare(text, store);
  return exec();
}

void TDlgText::Fill(const TextDialogInput& in) {
  sText_->setText(ToQ(in.SText));
  // Both radio buttons are set explicitly so exactly one of them is checked.
  rbText_->setChecked(in.TextMode);
  rbHex_->setChecked(!in.TextMode);
  cbCase_->setChecked(in.MatchCase);
  cbOne_->setChecked(in.OnlyOnePerFile);
  cbWord_->setChecked(in.WholeWords);
  cbLineNr_->setChecked(in.ShowLineNumbers);
  cbLine_->setChecked(in.ShowLines);
  cbBefore_->setChecked(in.LinesBeforeOn);
  eBefore_->setText(QString::number(in.LinesBefore));
  cbAfter_->setChecked(in.LinesAfterOn);
  eAfter_->setText(QString::number(in.LinesAfter));
}

TextDialogInput TDlgText::Read() const {
  TextDialogInput in;
  in.SText = ToStd(sText_->text());
  in.TextMode = rbText_->isChecked();
  in.MatchCase = cbCase_->isChecked();
  in.OnlyOnePerFile = cbOne_->isChecked();
  in.WholeWords = cbWord_->isChecked();
  in.ShowLineNumbers = cbLineNr_->isChecked();
  in.ShowLines = cbLine_->isChecked();
  in.LinesBeforeOn = cbBefore_->isChecked();
  // An empty digit field gives 0 through toInt.
  in.LinesBefore = eBefore_->text().toInt();
  in.LinesAfterOn = cbAfter_->isChecked();
  in.LinesAfter = eAfter_->text().toInt();
  return in;
}

void TDlgText::Continue() {
  const TextDialogInput in = Read();
  const ParamDecision d = text_->TakeTextDialog(in, *store_);
  if (d.Ok) {
    done(kDialogOk);
    return;
  }
  // An index message takes precedence over free text; when both are empty, nothing is shown.
  if (d.Message >= 0)
    ErrorMsg(d.Message);
  else if (!d.Text.empty())
    ErrorText(d.Text);
  sText_->setFocus();
  // The offsets in d refer to in.SText; CharOffset converts the start and the end to field
  // positions, and the selection length is the difference between them.
  if (d.SelStart >= 0) {
    const int start = CharOffset(in.SText, d.SelStart);
    sText_->setSelection(start, CharOffset(in.SText, d.SelStart + d.SelLength) - start);
  }
}

// Escape and the window's close button also arrive here, so each of them gives kDialogCancel
// rather than QDialog's own Rejected code.
void TDlgText::reject() {
  done(kDialogCancel);
}

}  // namespace nvk::gui
