// The controls of TDlgSearch and where they sit.
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/search_params.h"
#include "gui/help_request.h"
#include "gui/qt_strings.h"
#include "gui/search/search_dialog.h"
#include "gui/shell/main_window_windows.h"

namespace nvk::gui {

namespace {

// A hint "short|long": the tool tip shows the first part, the status line the second.
void Hint(QWidget* w, const QString& hint) {
  // indexOf gives -1 when there is no bar. "Close window|Close window" splits at 12, and a hint
  // with no bar is used whole for both the tool tip and the status tip.
  const int bar = static_cast<int>(hint.indexOf('|'));
  w->setToolTip(bar < 0 ? hint : hint.left(bar));
  // The status tip is sent as a StatusTip event, which TDlgSearch::event puts into its status
  // panel.
  w->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

QToolButton* ToolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                        const QString& hint) {
  auto* b = Named(new QToolButton(parent), name);
  b->setIcon(parent->style()->standardIcon(icon));
  // The icons are 24 by 24 and the buttons stay flat until hovered.
  b->setIconSize(QSize(24, 24));
  b->setAutoRaise(true);
  Hint(b, hint);
  return b;
}

QLineEdit* PatternEdit(QWidget* parent, const char* name) {
  auto* e = Named(new QLineEdit(parent), name);
  // Patterns are limited to 50 characters.
  e->setMaxLength(50);
  // Patterns are shown in capitals as they are typed.
  QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& text) {
    const QString up = text.toUpper();
    // Text already in capitals is left alone so the cursor does not move.
    if (up == text) return;
    const int pos = e->cursorPosition();
    e->setText(up);
    // setText moves the cursor to the end, so the saved position is restored: typing "a" after
    // "*." gives "*.A" with the cursor at 3.
    e->setCursorPosition(pos);
  });
  return e;
}

// A group title that can turn bold on its own: the controls inside keep the normal weight.
void KeepChildrenNormal(QGroupBox* group) {
  // findChildren searches recursively, so the edits and radio buttons nested in layouts are
  // covered too.
  for (QWidget* child : group->findChildren<QWidget*>()) {
    QFont f = child->font();
    f.setBold(false);
    child->setFont(f);
  }
}

}  // namespace

QWidget* TDlgSearch::BuildToolBar() {
  auto* bar = Named(new QFrame(this), "PTop");
  bar->setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 2, 4, 2);
  auto* close =
      ToolButton(bar, "BtnFine", QStyle::SP_DialogCloseButton, "Close window|Close window");
  // Kept as a member because Prepare shows or hides it for each run.
  back_ = ToolButton(bar, "Back", QStyle::SP_ArrowBack, "Show previous window");
  auto* save = ToolButton(bar, "SpeedButton5", QStyle::SP_DialogSaveButton,
                          "Save Search Parameters|Save Search Parameters");
  auto* load = ToolButton(bar, "SpeedButton6", QStyle::SP_DialogOpenButton,
                          "Load Search Parameters|Load Search Parameters");
  auto* erase = ToolButton(bar, "SpeedButton7", QStyle::SP_LineEditClearButton,
                           "Erase all entries|Erase all entries");
  auto* help = ToolButton(bar, "BtnHilfe", QStyle::SP_MessageBoxQuestion, "Help|Help");
  auto* search = Named(new QPushButton("&Search!", bar), "BtnSearch");
  // As the default button, Enter anywhere in the dialog runs Search.
  search->setDefault(true);
  search->setAutoDefault(true);
  for (QToolButton* w : {close, back_, save, load, erase, help}) row->addWidget(w);
  row->addStretch();
  row->addWidget(search);

  connect(close, &QToolButton::clicked, this, &TDlgSearch::reject);
  // Back ends the dialog with its own result, kDialogBack, so the caller can tell it apart from a
  // cancel.
  connect(back_, &QToolButton::clicked, this, [this] { done(kDialogBack); });
  connect(save, &QToolButton::clicked, this, &TDlgSearch::SaveParams);
  connect(load, &QToolButton::clicked, this, &TDlgSearch::LoadParams);
  connect(erase, &QToolButton::clicked, this, &TDlgSearch::EraseAll);
  connect(help, &QToolButton::clicked, this,
          [this] { RequestHelp(EasyActive() ? "Easy" : "Extend"); });
  connect(search, &QPushButton::clicked, this, &TDlgSearch::Search);
  return bar;
}

QWidget* TDlgSearch::BuildDriveGroup(DriveGroup& group, const char* prefix,
                                     const char* defaultsName, const char* noneName) {
  // Holds 26 boxes, one slot per possible drive, each hidden until ShowDrives gives it a caption.
  auto* box = new QGroupBox("Drives");
  auto* outer = new QHBoxLayout(box);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  for (int i = 0; i < 26; ++i) {
    // The names run from prefix plus 1 to prefix plus 26, so "D1" to "D26" on the easy page and
    // "DE1" to "DE26" on the extended page.
    const QString name = QString::fromLatin1(prefix) + QString::number(i + 1);
    auto* cb = new QCheckBox(box);
    cb->setObjectName(name);
    cb->setHidden(true);
    group.Boxes[static_cast<std::size_t>(i)] = cb;
    // Two rows of 13 boxes: i 0 to 12 go in row 0 and i 13 to 25 in row 1, so i 14 lands at row 1,
    // column 1.
    grid->addWidget(cb, i / 13, i % 13);
  }
  // The stretch in column 13 keeps the boxes packed to the left.
  grid->setColumnStretch(13, 1);
  outer->addLayout(grid, 1);
  auto* buttons = new QVBoxLayout;
  auto* all = ToolButton(box, defaultsName, QStyle::SP_DriveHDIcon,
                         "Selects all drives except for floppy- and CD-ROM drives");
  auto* none = ToolButton(box, noneName, QStyle::SP_DialogDiscardButton, "deselects all drives");
  buttons->addWidget(all);
  buttons->addWidget(none);
  outer->addLayout(buttons);
  // group is a member of the dialog, so the reference captured here lives as long as the
  // connection.
  connect(all, &QToolButton::clicked, this, [this, &group] { CheckDefaultDrives(group); });
  connect(none, &QToolButton::clicked, this, [this, &group] { UncheckDrives(group); });
  return box;
}

QWidget* TDlgSearch::BuildFolderRow(FolderRow& row, const char* onName, const QString& onText,
                                    const char* editName, const char* browseName,
                                    const char* subName, const QString& subText) {
  auto* w = new QWidget;
  auto* line = new QHBoxLayout(w);
  line->setContentsMargins(0, 0, 0, 0);
  row.On = Named(new QCheckBox(onText, w), onName);
  row.Edit = Named(new QLineEdit(w), editName);
  // The width is set so a full folder path stays readable.
  row.Edit->setMinimumWidth(280);
  row.Browse = Named(new QToolButton(w), browseName);
  row.Browse->setText("...");
  Hint(row.Browse, "Browse");
  row.Sub = Named(new QCheckBox(subText, w), subName);
  line->addWidget(row.On);
  line->addWidget(row.Edit, 1);
  line->addWidget(row.Browse);
  line->addWidget(row.Sub);
  return w;
}

QWidget* TDlgSearch::BuildPatternGroup(PatternList& list, const QString& title,
                                       const char* editName, const char* listName,
                                       const char* inName, const char* outName,
                                       const char* emptyName, bool include) {
  auto* box = new QGroupBox(title);
  auto* grid = new QGridLayout(box);
  list.Edit = PatternEdit(box, editName);
  // Filtered so Alt+Insert in the edit adds the entry (see eventFilter).
  list.Edit->installEventFilter(this);
  list.List = Named(new QListWidget(box), listName);
  // ExtendedSelection lets RemoveSelected drop several entries at once.
  list.List->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list.List->setMinimumHeight(90);
  list.List->setMaximumHeight(110);
  // Filtered so Delete in the list removes the selected entries.
  list.List->installEventFilter(this);
  auto* in = ToolButton(box, inName, QStyle::SP_ArrowDown, "Add entry to list");
  auto* out = ToolButton(box, outName, QStyle::SP_ArrowUp, "Remove selections from list");
  auto* empty = ToolButton(box, emptyName, QStyle::SP_TrashIcon, "empty list");
  grid->addWidget(list.Edit, 0, 0);
  auto* buttons = new QVBoxLayout;
  for (QToolButton* b : {in, out, empty}) buttons->addWidget(b);
  buttons->addStretch();
  grid->addWidget(list.List, 1, 0);
  grid->addLayout(buttons, 0, 1, 2, 1);
  // include chooses between AddInclude and AddExclude for the add button, and only the include
  // group gets the example label.
  if (include) {
    grid->addWidget(new QLabel("(e.g. *.DOC)", box), 2, 0);
    connect(in, &QToolButton::clicked, this, &TDlgSearch::AddInclude);
  } else {
    connect(in, &QToolButton::clicked, this, &TDlgSearch::AddExclude);
  }
  // list is a member of the dialog, so capturing it by reference stays valid.
  connect(out, &QToolButton::clicked, this, [this, &list] { RemoveSelected(list); });
  connect(empty, &QToolButton::clicked, this, [this, &list] { EmptyList(list); });
  return box;
}

QWidget* TDlgSearch::BuildEasyPage() {
  auto* page = new QWidget;
  auto* col = new QVBoxLayout(page);
  auto* nameRow = new QHBoxLayout;
  fName_ = PatternEdit(page, "FName");
  auto* label = new QLabel("&File name:", page);
  // The buddy makes Alt+F move focus into the file name edit.
  label->setBuddy(fName_);
  nameRow->addWidget(label);
  nameRow->addWidget(fName_, 1);
  col->addLayout(nameRow);
  col->addWidget(new QLabel("You may use the wildcard characters ? and *.", page));
  col->addWidget(new QLabel("E.g.  *.DOC or T??A.D* etc.", page));
  col->addWidget(BuildDriveGroup(easyDrives_, "D", "SpeedButton3", "SpeedButton4"));
  auto* folder = new QGroupBox("Folder");
  auto* folderCol = new QVBoxLayout(folder);
  folderCol->addWidget(BuildFolderRow(easyFolder_, "ECBPath", "sea&rch", "EEPath",
                                      "OvcAttachedButton3", "ECBSub", "&Sub-folders"));
  col->addWidget(folder);
  Hint(easyFolder_.On, "Search only in entered folder");
  Hint(easyFolder_.Sub, "search in subfolders");
  easyNoExt_ = Named(new QCheckBox("Do NOT consider file extension for comparison", page),
                     "ECBNotFileEnding");
  col->addWidget(easyNoExt_);
  col->addStretch();
  return page;
}

QWidget* TDlgSearch::BuildFilterRow() {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);

  auto* attrs = new QGroupBox("File attributes");
  auto* attrGrid = new QGridLayout(attrs);
  attrArchive_ = Named(new QCheckBox("Archive", attrs), "CBArchive");
  attrReadOnly_ = Named(new QCheckBox("Read-only", attrs), "CBRdonly");
  attrSystem_ = Named(new QCheckBox("System", attrs), "CBSystem");
  attrHidden_ = Named(new QCheckBox("Hidden", attrs), "CBHidden");
  attrGrid->addWidget(attrArchive_, 0, 0);
  attrGrid->addWidget(attrReadOnly_, 0, 1);
  attrGrid->addWidget(attrSystem_, 1, 0);
  attrGrid->addWidget(attrHidden_, 1, 1);
  line->addWidget(attrs);

  // Builds one size or date block: an on/off check box and three comparison radio buttons in the
  // first row, and the value edit below them.
  auto modeGroup = [](QGroupBox* group, QCheckBox*& on, const char* onName, const char* hint,
                      std::array<QRadioButton*, 3>& modes, const char* prefix, QLineEdit*& edit,
                      const char* editName) {
    auto* grid = new QGridLayout(group);
    on = Named(new QCheckBox(group), onName);
    Hint(on, hint);
    grid->addWidget(on, 0, 0);
    const char* texts[3] = {"<", "=", ">"};
    const char* names[3] = {"Smaller", "Equal", "Greater"};
    auto* radios = new QHBoxLayout;
    // The loop order is only the layout order (> < =). The texts, the names and the array slot are
    // all taken by the mode value m, so sizeModes_ and dateModes_ stay indexed by TCompMode.
    for (int m : {cmGreater, cmSmaller, cmEqual}) {
      auto* rb = new QRadioButton(texts[m], group);
      rb->setObjectName(QString::fromLatin1(prefix) + names[m]);
      modes[static_cast<std::size_t>(m)] = rb;
      radios->addWidget(rb);
    }
    grid->addLayout(radios, 0, 1);
    edit = Named(new QLineEdit(group), editName);
    grid->addWidget(edit, 1, 0, 1, 2);
  };
  sizeGroup_ = Named(new QGroupBox("File size (in bytes)"), "GBSize");
  modeGroup(sizeGroup_, sizeOn_, "CBSize", "Check for file size", sizeModes_, "RB1", size_,
            "ESize");
  // The validator accepts 0 to 10 digits and nothing else, so an empty size is allowed.
  size_->setMaxLength(10);
  size_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,10}"), size_));
  dateGroup_ = Named(new QGroupBox("File date (dd.mm.yyyy)"), "GBDate");
  modeGroup(dateGroup_, dateOn_, "CBDate", "check for file date", dateModes_, "RB2", date_, "Date");
  // The mask requires two digits for the day and two for the month, while all four year digits are
  // optional, and blanks show as '_'. The slashes match the text SetDateText builds.
  date_->setInputMask("00/00/9999;_");
  // Runs after modeGroup has created the children, because only children that already exist get
  // the normal weight.
  KeepChildrenNormal(sizeGroup_);
  KeepChildrenNormal(dateGroup_);
  line->addWidget(sizeGroup_);
  line->addWidget(dateGroup_);
  return row;
}

QWidget* TDlgSearch::BuildExtendedPage() {
  auto* page = new QWidget;
  auto* col = new QVBoxLayout(page);
  auto* lists = new QHBoxLayout;
  // Include and exclude lists share one builder; the last argument picks which add slot the
  // down-arrow button calls.
  lists->addWidget(BuildPatternGroup(include_, "Files to search", "FSearch", "LBSearch", "SBtnIn1",
                                     "SBtnOut1", "SBtnEmpty1", true));
  lists->addWidget(BuildPatternGroup(exclude_, "Files to be excluded", "FSearchNot", "LBSearchNot",
                                     "SBtnIn2", "SBtnOut2", "SBtnEmpty2", false));
  col->addLayout(lists);
  // The extended page gets its own drive boxes, separate from the easy page's, so the two pages
  // keep separate drive choices.
  col->addWidget(BuildDriveGroup(extDrives_, "DE", "SpeedButton2", "SpeedButton1"));
  auto* folders = new QGroupBox("Folders");
  auto* folderCol = new QVBoxLayout(folders);
  folderCol->addWidget(BuildFolderRow(searchFolder_, "CBPath", "&sea&rch", "EPath",
                                      "OvcAttachedButton1", "CBSub", "Sub-folders"));
  folderCol->addWidget(BuildFolderRow(excludeFolder_, "CBPathNot", "e&xclude", "EPathNot",
                                      "OvcAttachedButton2", "CBSubNot", "Sub-folders"));
  // The search row keeps no hints of its own here; only the exclude row's check boxes get
  // status-line hints.
  Hint(excludeFolder_.On, "excluded this folder");
  Hint(excludeFolder_.Sub, "exclude subfolders");
  col->addWidget(folders);
  col->addWidget(BuildFilterRow());
  extNoExt_ = Named(new QCheckBox("Do NOT consider file extension for comparison", page),
                    "CBNotFileEnding");
  col->addWidget(extNoExt_);
  col->addStretch();
  return page;
}

}  // namespace nvk::gui
