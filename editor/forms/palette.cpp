// The tools palette's window and its twelve pages with their controls.
#include "editor/forms/palette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editor/forms/editor_main.h"

using namespace ombrix::editor;

namespace {

// Builds the tools palette: a tab widget whose pages are filled once by the constructor and then
// serve whichever object is selected. The Build methods make their controls through small
// factories that enter them in controls_ under a Ctl value, place them in layouts and connect
// their signals. Widgets that depend on what the selected object supports are also grouped by
// feature in features_. The immediate writes are connected after the pages exist, and the palette
// starts with its pages hidden.
QLabel* Caption(const char* text, QWidget* page) { return new QLabel(QString::fromLatin1(text), page); }

QPushButton* Button(const char* caption, QWidget* page) {
  return new QPushButton(QString::fromLatin1(caption), page);
}

// Two stretched previews, each with its button, in the first two rows of a grid.
void PlacePreviews(QGridLayout* g, QLabel* first, QPushButton* firstButton, QLabel* second,
                   QPushButton* secondButton) {
  // Each preview spans rows 0 and 1 while its button takes row 0 alone, so a page that calls this
  // must place its own controls from row 2 down.
  g->addWidget(first, 0, 0, 2, 1);
  g->addWidget(firstButton, 0, 1);
  g->addWidget(second, 0, 2, 2, 1);
  g->addWidget(secondButton, 0, 3);
}

// The grid is installed on the widget passed in, which must not have a layout yet: Qt refuses a
// second one. The tight margins and spacing let the pages fit the small palette window.
QGridLayout* Grid(QWidget* page) {
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  return grid;
}

// Appends in table order, so the combo index of an entry equals its index in the table. Adding the
// first entry to an empty combo also makes it current, so a page that wants no choice must reset
// the index afterwards, as BuildActionPage does.
void FillEntries(QComboBox* combo, std::span<const std::string_view> entries) {
  // A string_view need not end in a null character, so its length is passed along.
  for (std::string_view entry : entries) combo->addItem(QString::fromLatin1(entry.data(), qsizetype(entry.size())));
}

}  // namespace

// The editor is the parent, so it owns the palette, and the Qt::Tool flag still makes it a window
// of its own. The pages are built in tab order; the immediate writes and HideAllPages come last
// because they work on what the Build methods have created.
TPalette::TPalette(TEditorMain* editor)
    : QWidget(editor, Qt::Tool | Qt::WindowStaysOnTopHint), editor_(editor) {
  setObjectName(QStringLiteral("Palette"));
  setWindowTitle(QStringLiteral("Tools"));
  QFont small = font();
  // Set on the palette itself, so the child widgets inherit the 8-point size without setting it
  // one by one.
  small.setPointSize(8);
  setFont(small);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setUsesScrollButtons(true);
  layout->addWidget(PageControl);
  BuildGeneralPage();
  BuildEffectPage();
  BuildImagePage();
  BuildFontPage();
  BuildMaskPage();
  BuildListEditorPage();
  BuildActionPage();
  BuildDisplayEventPage();
  BuildScrollTextPage();
  BuildTrajectoryPage();
  BuildReflectionPage();
  BuildTrajectoryContextPage();
  // Connected only now, so the default texts and values set while the pages were built cannot
  // trigger these connections.
  ConnectImmediateWrites();
  resize(309, 235);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centres the window, and needs the size set just above. On a free area of 1920 by 1080 at the
    // origin the screen's centre is (959, 539); a 309 by 235 window has its own centre at (154,
    // 117), so its corner goes to (805, 422). Without a primary screen the position is left to the
    // system.
    move(screen->availableGeometry().center() - rect().center());
  }
  // FormCreate: the palette shows nothing until an object is selected.
  HideAllPages();
}

// Adds an empty page at the end of the tabs, so the order of the Build calls is the order of the
// tabs. The widget is also kept in pages_ under its PalettePage value, which lets it be found
// without relying on the tab position. Each value should be added once: a second call would add
// another tab and replace the stored pointer.
QWidget* TPalette::AddPage(PalettePage page) {
  auto* widget = new QWidget(PageControl);
  const std::string_view caption = kPageCaptions[page];
  PageControl->addTab(widget, QString::fromLatin1(caption.data(), qsizetype(caption.size())));
  pages_[page] = widget;
  return widget;
}

// The enum value is the index into controls_, so each Ctl needs a slot there, and registering the
// same Ctl again replaces the earlier widget. The table only points to the widgets; their Qt
// parents own them.
void TPalette::Register(Ctl control, QWidget* widget) {
  controls_[static_cast<int>(control)] = widget;
}

// Makes a spin box whose limits come from SpinRangeOf, keyed by the same Ctl it is registered
// under.
QSpinBox* TPalette::Spin(Ctl control, QWidget* page) {
  auto* box = new QSpinBox(page);
  const SpinRange range = SpinRangeOf(control);
  // Set before a page gives the box a value: QSpinBox clamps to its range, and the default of 0 to
  // 99 would cut a value such as 1000 down to 99.
  box->setRange(range.min, range.max);
  box->setMaximumWidth(72);
  Register(control, box);
  return box;
}

QCheckBox* TPalette::Check(Ctl control, const char* caption, QWidget* page) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), page);
  Register(control, box);
  return box;
}

QLineEdit* TPalette::Edit(Ctl control, QWidget* page) {
  auto* edit = new QLineEdit(page);
  Register(control, edit);
  return edit;
}

// Returns the combo empty; the page fills it from its table with FillEntries.
QComboBox* TPalette::Combo(Ctl control, QWidget* page) {
  auto* combo = new QComboBox(page);
  Register(control, combo);
  return combo;
}

QLabel* TPalette::Preview(Ctl control, QWidget* page) {
  auto* picture = new QLabel(page);
  // The fixed size keeps a large picture from widening the page. Together with scaled contents, a
  // picture of any shape is stretched to the label, so its proportions are not kept.
  picture->setFixedSize(64, 48);
  picture->setScaledContents(true);
  picture->setFrameShape(QFrame::Box);
  Register(control, picture);
  return picture;
}

// Records widgets that are switched together for one feature. The same feature may be entered many
// times, from several pages and with either value of enableOnly, so a reader of features_ must go
// through all entries and not stop at the first match. The widgets are copied into a vector
// because the array behind an initializer_list ends with the call.
void TPalette::Feature(PaletteFeature feature, std::initializer_list<QWidget*> widgets, bool enableOnly) {
  features_.push_back({feature, {std::vector<QWidget*>(widgets), enableOnly}});
}

// Fills the first page on a grid of four columns, normally caption, field, caption, field.
// Captions that must follow their field in a feature group are kept in variables or members; those
// of X, Y, W and H belong to no group and are created in place.
void TPalette::BuildGeneralPage() {
  QWidget* page = AddPage(kPageGeneral);
  QGridLayout* g = Grid(page);
  EditX = Edit(Ctl::EditX, page);
  EditY = Edit(Ctl::EditY, page);
  EditW = Edit(Ctl::EditW, page);
  EditH = Edit(Ctl::EditH, page);
  g->addWidget(Caption("X :", page), 0, 0);
  g->addWidget(EditX, 0, 1);
  g->addWidget(Caption("Y:", page), 0, 2);
  g->addWidget(EditY, 0, 3);
  g->addWidget(Caption("W:", page), 1, 0);
  g->addWidget(EditW, 1, 1);
  g->addWidget(Caption("H:", page), 1, 2);
  g->addWidget(EditH, 1, 3);
  LabelTextDir = Caption("Text  for the configuration tool :", page);
  EditText = Edit(Ctl::EditText, page);
  g->addWidget(LabelTextDir, 2, 0, 1, 2);
  g->addWidget(EditText, 2, 2, 1, 2);
  SpinEditNbItems = Spin(Ctl::SpinEditNbItems, page);
  SpinEditSpace = Spin(Ctl::SpinEditSpace, page);
  SpinEditSelectionPos = Spin(Ctl::SpinEditSelectionPos, page);
  QLabel* nbItems = Caption("Nb Items :", page);
  QLabel* space = Caption("Space between items:", page);
  QLabel* selectionPos = Caption("Selection Position :", page);
  g->addWidget(nbItems, 3, 0);
  g->addWidget(SpinEditNbItems, 3, 1);
  g->addWidget(space, 3, 2);
  g->addWidget(SpinEditSpace, 3, 3);
  g->addWidget(selectionPos, 4, 0);
  g->addWidget(SpinEditSelectionPos, 4, 1);
  CheckBoxFixSelection = Check(Ctl::CheckBoxFixSelection, "Fix Selection", page);
  CheckBoxSelectionForeGround = Check(Ctl::CheckBoxSelectionForeGround, "Selection ForeGround", page);
  CheckBoxIncludeOffset = Check(Ctl::CheckBoxIncludeOffset, "Include space in selection", page);
  g->addWidget(CheckBoxFixSelection, 4, 2, 1, 2);
  g->addWidget(CheckBoxSelectionForeGround, 5, 0, 1, 2);
  g->addWidget(CheckBoxIncludeOffset, 5, 2, 1, 2);
  QLabel* align = Caption("Alignment :", page);
  ComboBoAlign = Combo(Ctl::ComboBoAlign, page);
  FillEntries(ComboBoAlign, kAlignEntries);
  g->addWidget(align, 6, 0);
  g->addWidget(ComboBoAlign, 6, 1);
  CheckBoxHighlightSelection = Check(Ctl::CheckBoxHighlightSelection, "Use diff. Font Size for sel.", page);
  LabelDiffSize = Caption("Sel Font Size Diff :", page);
  SpinEditFontSelectionDifSize = Spin(Ctl::SpinEditFontSelectionDifSize, page);
  SpinEditFontSelectionDifSize->setAutoFillBackground(true);
  g->addWidget(CheckBoxHighlightSelection, 7, 0, 1, 2);
  g->addWidget(LabelDiffSize, 7, 2);
  g->addWidget(SpinEditFontSelectionDifSize, 7, 3);
  ButtonColorSel = Button("Color Font for Sel", page);
  Register(Ctl::ButtonColorSel, ButtonColorSel);
  btApply = Button("Apply", page);
  g->addWidget(ButtonColorSel, 8, 0, 1, 2);
  g->addWidget(btApply, 8, 3);
  // Row 9 is empty and takes the spare height, so the controls above stay packed at the top. The
  // other grid pages do the same with the row after their last one.
  g->setRowStretch(9, 1);
  Feature(PaletteFeature::ConfigText, {LabelTextDir, EditText});
  // The captions are listed with their fields, so that no caption stays behind alone when the
  // object has no rows.
  Feature(PaletteFeature::ListRows, {nbItems, SpinEditNbItems, selectionPos, SpinEditSelectionPos,
                                     CheckBoxFixSelection, space, SpinEditSpace, CheckBoxIncludeOffset,
                                     CheckBoxSelectionForeGround});
  Feature(PaletteFeature::Alignment, {align, ComboBoAlign});
  Feature(PaletteFeature::TextListFonts,
          {CheckBoxHighlightSelection, SpinEditFontSelectionDifSize, LabelDiffSize, ButtonColorSel});
  // BitBtn1Click also serves the Apply buttons of the effect, mask and list editor pages, so a
  // change to it affects all four.
  connect(btApply, &QPushButton::clicked, this, &TPalette::BitBtn1Click);
  connect(ButtonColorSel, &QPushButton::clicked, this, &TPalette::ButtonColorSelClick);
}

// Fills the effect page. Controls that depend on a feature but share a row with others are grouped
// with enableOnly set, while those that can vanish as a block are grouped without it.
void TPalette::BuildEffectPage() {
  QWidget* page = AddPage(kPageEffect);
  QGridLayout* g = Grid(page);
  SpinEditAlpha = Spin(Ctl::SpinEditAlpha, page);
  SpinEditSelectionAlpha = Spin(Ctl::SpinEditSelectionAlpha, page);
  g->addWidget(Caption("Alpha :", page), 0, 0);
  g->addWidget(SpinEditAlpha, 0, 1);
  g->addWidget(Caption("Selection Alpha :", page), 0, 2);
  g->addWidget(SpinEditSelectionAlpha, 0, 3);
  SpinEditSpeed = Spin(Ctl::SpinEditSpeed, page);
  ComboBoxScroll = Combo(Ctl::ComboBoxScroll, page);
  FillEntries(ComboBoxScroll, kScrollEntries);
  g->addWidget(Caption("Speed:", page), 1, 0);
  g->addWidget(SpinEditSpeed, 1, 1);
  g->addWidget(Caption("Scrollling :", page), 1, 2);
  g->addWidget(ComboBoxScroll, 1, 3);
  SpinEditscrolldelay = Spin(Ctl::SpinEditscrolldelay, page);
  SpinEditscrolldelay->setSuffix(QStringLiteral(" ms"));
  SpinEditAngle = Spin(Ctl::SpinEditAngle, page);
  // The degree sign takes two bytes in UTF-8, so fromLatin1, used for the plain captions, would
  // show two characters here.
  SpinEditAngle->setSuffix(QString::fromUtf8(" \u00B0"));
  g->addWidget(Caption("Scroll delay :", page), 2, 0);
  g->addWidget(SpinEditscrolldelay, 2, 1);
  g->addWidget(Caption("Angle :", page), 2, 2);
  g->addWidget(SpinEditAngle, 2, 3);
  CheckBoxusetransparentcolor = Check(Ctl::CheckBoxusetransparentcolor, "Use Layout Transparent Color", page);
  g->addWidget(CheckBoxusetransparentcolor, 3, 0, 1, 4);
  CheckBoxMirrored = Check(Ctl::CheckBoxMirrored, "Mirrored", page);
  CheckBoxFlipped = Check(Ctl::CheckBoxFlipped, "Flipped", page);
  g->addWidget(CheckBoxMirrored, 4, 0, 1, 2);
  g->addWidget(CheckBoxFlipped, 4, 2, 1, 2);
  CheckBoxUseSpecificAlpha =
      Check(Ctl::CheckBoxUseSpecificAlpha, "Use a specific Alpha for each list item ", page);
  g->addWidget(CheckBoxUseSpecificAlpha, 5, 0, 1, 4);
  // Made without a Ctl, so it is not in controls_ and code that walks that table does not meet it.
  // It only chooses which item the alpha above applies to, and its entries are not filled here.
  ComboBoxAlphaItemList = new QComboBox(page);
  Labelspecificalpha = Caption("Choose an item , and change Alpha above.", page);
  Labelspecificalpha->setWordWrap(true);
  g->addWidget(ComboBoxAlphaItemList, 6, 0, 1, 2);
  g->addWidget(Labelspecificalpha, 6, 2, 1, 2);
  BtApplyEffect2 = Button("Apply Effect", page);
  btHelpAlpha = Button("?", page);
  g->addWidget(BtApplyEffect2, 7, 0, 1, 2);
  g->addWidget(btHelpAlpha, 7, 3);
  g->setRowStretch(8, 1);
  // The caption of this box is not in the group: hiding the box would leave the caption beside a
  // gap, so the group is entered with enableOnly true.
  Feature(PaletteFeature::ListRows, {SpinEditSelectionAlpha}, true);
  Feature(PaletteFeature::RowAlphas, {CheckBoxUseSpecificAlpha, ComboBoxAlphaItemList, Labelspecificalpha});
  Feature(PaletteFeature::Scrolling, {ComboBoxScroll, SpinEditSpeed}, true);
  Feature(PaletteFeature::Transform, {SpinEditAngle}, true);
  // Transform is entered a second time because its check boxes carry their own text and need no
  // enableOnly, unlike the angle above with its separate caption.
  Feature(PaletteFeature::Transform, {CheckBoxMirrored, CheckBoxFlipped});
  connect(BtApplyEffect2, &QPushButton::clicked, this, &TPalette::BitBtn1Click);
  connect(btHelpAlpha, &QPushButton::clicked, this, [this] { ShowHelp(THelpBox::kAlphaPage); });
  // valueChanged fires for values set by code as well as by the user, so SpinEditSpeedChange also
  // runs when the box is loaded with a different value, unless signals are blocked.
  connect(SpinEditSpeed, &QSpinBox::valueChanged, this, [this] { SpinEditSpeedChange(); });
  connect(CheckBoxUseSpecificAlpha, &QCheckBox::toggled, this, [this] { CheckBoxUseSpecificAlphaClick(); });
  // activated fires only when the user picks an entry, even the current one again. Filling the
  // combo or setting its index in code does not run the handler, in contrast to the toggled signal
  // of the check box above.
  connect(ComboBoxAlphaItemList, &QComboBox::activated, this, [this] { ComboBoxAlphaItemListChange(); });
}

// Fills the image page: the two previews, a row of video buttons for the main image, a similar row
// for the selection, and the frame settings. The previews take rows 0 and 1, so the video rows
// start at row 2.
void TPalette::BuildImagePage() {
  QWidget* page = AddPage(kPageImage);
  QGridLayout* g = Grid(page);
  ImageMain = Preview(Ctl::ImageMain, page);
  ImageSelection = Preview(Ctl::ImageSelection, page);
  btChangeImage = Button("change Image", page);
  btChangeSelection = Button("change selection", page);
  PlacePreviews(g, ImageMain, btChangeImage, ImageSelection, btChangeSelection);
  btImportVideo = Button("Import Video", page);
  BtHelpVideo = Button("?", page);
  btDelVideo = Button("Del", page);
  for (QPushButton* small : {BtHelpVideo, btDelVideo}) small->setMaximumWidth(36);
  CheckBoxVideoSound = Check(Ctl::CheckBoxVideoSound, "Video sound enabled", page);
  // The four widgets share one cell across all columns, so their widths do not have to match the
  // columns that the previews and the frame row use.
  auto* videoRow = new QHBoxLayout;
  // The casts give the braced list one element type; buttons and a check box together would not
  // let the loop deduce one.
  for (QWidget* w : {static_cast<QWidget*>(btImportVideo), static_cast<QWidget*>(BtHelpVideo),
                     static_cast<QWidget*>(btDelVideo), static_cast<QWidget*>(CheckBoxVideoSound)}) {
    videoRow->addWidget(w);
  }
  g->addLayout(videoRow, 2, 0, 1, 4);
  btImportSelectionVideo = Button("Import Video", page);
  bthelpvideo2 = Button("?", page);
  btDelSelectionVideo = Button("Del", page);
  for (QPushButton* small : {bthelpvideo2, btDelSelectionVideo}) small->setMaximumWidth(36);
  CheckBoxvideorunonce = Check(Ctl::CheckBoxvideorunonce, "Video run once only", page);
  auto* selectionRow = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(btImportSelectionVideo), static_cast<QWidget*>(bthelpvideo2),
                     static_cast<QWidget*>(btDelSelectionVideo), static_cast<QWidget*>(CheckBoxvideorunonce)}) {
    selectionRow->addWidget(w);
  }
  g->addLayout(selectionRow, 3, 0, 1, 4);
  CheckBoxFrameAround = Check(Ctl::CheckBoxFrameAround, "Frame Around", page);
  QLabel* frameWidth = Caption("Frame Width:", page);
  SpinEditFrameWidth = Spin(Ctl::SpinEditFrameWidth, page);
  SpinEditFrameWidth->setAutoFillBackground(true);
  ButtonFrameColor = Button("Frame Color", page);
  g->addWidget(CheckBoxFrameAround, 4, 0);
  g->addWidget(frameWidth, 4, 1);
  g->addWidget(SpinEditFrameWidth, 4, 2);
  g->addWidget(ButtonFrameColor, 4, 3);
  g->setRowStretch(5, 1);
  Feature(PaletteFeature::ListRows, {btChangeSelection, ImageSelection, btImportSelectionVideo,
                                     bthelpvideo2, btDelSelectionVideo});
  // The run-once box sits in the selection's row but belongs to Video, while the buttons beside it
  // belong to ListRows. The groups follow what a control depends on, not where it stands.
  Feature(PaletteFeature::Video, {btImportVideo, BtHelpVideo, btDelVideo, CheckBoxvideorunonce,
                                  CheckBoxVideoSound});
  Feature(PaletteFeature::Frame, {CheckBoxFrameAround, frameWidth, SpinEditFrameWidth});
  connect(btChangeImage, &QPushButton::clicked, this, &TPalette::btChangeImageClick);
  connect(btChangeSelection, &QPushButton::clicked, this, &TPalette::btChangeSelectionClick);
  connect(btImportVideo, &QPushButton::clicked, this, &TPalette::btImportVideoClick);
  connect(btImportSelectionVideo, &QPushButton::clicked, this, &TPalette::btImportSelectionVideoClick);
  connect(btDelVideo, &QPushButton::clicked, this, &TPalette::btDelVideoClick);
  connect(btDelSelectionVideo, &QPushButton::clicked, this, &TPalette::btDelSelectionVideoClick);
  connect(BtHelpVideo, &QPushButton::clicked, this, [this] { ShowHelp(THelpBox::kVideoPage); });
  // Both help buttons open the same help page, since the main image and the selection share the
  // video help.
  connect(bthelpvideo2, &QPushButton::clicked, this, [this] { ShowHelp(THelpBox::kVideoPage); });
  connect(ButtonFrameColor, &QPushButton::clicked, this, &TPalette::ButtonFrameColorClick);
}

// Fills the font page: a sample label above the two buttons that change font and colour, then the
// choice of a font for each item. The sample is registered like an input control, so it can be
// reached through its Ctl.
void TPalette::BuildFontPage() {
  QWidget* page = AddPage(kPageFont);
  QGridLayout* g = Grid(page);
  LabelFont = new QLabel(QStringLiteral("Font Sample 0123456789"), page);
  // A QLabel normally leaves its background to its parent; without this the grey window colour set
  // below would not be painted.
  LabelFont->setAutoFillBackground(true);
  QPalette grey = LabelFont->palette();
  grey.setColor(QPalette::Window, QColor(128, 128, 128));
  LabelFont->setPalette(grey);
  LabelFont->setMinimumHeight(48);
  LabelFont->setAlignment(Qt::AlignCenter);
  Register(Ctl::LabelFont, LabelFont);
  g->addWidget(LabelFont, 0, 0, 1, 2);
  btChangeFont = Button("Change Font", page);
  btChangeColor = Button("Change Color", page);
  g->addWidget(btChangeFont, 1, 0);
  g->addWidget(btChangeColor, 1, 1);
  CheckBoxFontdef = Check(Ctl::CheckBoxFontdef, "Use a specific font for each list item ", page);
  g->addWidget(CheckBoxFontdef, 2, 0, 1, 2);
  // Like the item list of the effect page, this combo has no Ctl and only selects which item the
  // buttons above act on.
  ComboBoxItemNumber = new QComboBox(page);
  Labelspecificfont = Caption("Choose an item , and change the font using button above.", page);
  Labelspecificfont->setWordWrap(true);
  g->addWidget(ComboBoxItemNumber, 3, 0);
  g->addWidget(Labelspecificfont, 3, 1);
  g->setRowStretch(4, 1);
  Feature(PaletteFeature::TextListFonts, {CheckBoxFontdef, ComboBoxItemNumber, Labelspecificfont});
  connect(btChangeFont, &QPushButton::clicked, this, &TPalette::btChangeFontClick);
  connect(btChangeColor, &QPushButton::clicked, this, &TPalette::btChangeColorClick);
  // toggled also fires when code changes the state, so loading an object can run this handler; the
  // item combo's activated signal below waits for the user.
  connect(CheckBoxFontdef, &QCheckBox::toggled, this, [this] { CheckBoxFontdefClick(); });
  connect(ComboBoxItemNumber, &QComboBox::activated, this, [this] { ComboBoxItemNumberChange(); });
}

// Fills the mask page with the same preview block as the image page. The selection's preview,
// button and check box form one ListRows group, so they follow the object's rows together, while
// the image mask controls are in no group.
void TPalette::BuildMaskPage() {
  QWidget* page = AddPage(kPageMask);
  QGridLayout* g = Grid(page);
  ImageMask = Preview(Ctl::ImageMask, page);
  SelectionMask = Preview(Ctl::SelectionMask, page);
  btChangeMask = Button("change Image Mask", page);
  btChangeSelectionMask = Button("change selection Mask", page);
  PlacePreviews(g, ImageMask, btChangeMask, SelectionMask, btChangeSelectionMask);
  CheckBoxUseImageMask = Check(Ctl::CheckBoxUseImageMask, "Use Image Mask", page);
  CheckBoxUseSelectionMask = Check(Ctl::CheckBoxUseSelectionMask, "Use Selection Mask", page);
  CheckBoxGradualMask = Check(Ctl::CheckBoxGradualMask, "Gradual Alpha using Mask", page);
  g->addWidget(CheckBoxUseImageMask, 2, 0, 1, 2);
  g->addWidget(CheckBoxUseSelectionMask, 2, 2, 1, 2);
  g->addWidget(CheckBoxGradualMask, 3, 0, 1, 4);
  btApplyMask = Button("Apply", page);
  btHelpMask = Button("?", page);
  g->addWidget(btApplyMask, 4, 0, 1, 2);
  g->addWidget(btHelpMask, 4, 3);
  g->setRowStretch(5, 1);
  Feature(PaletteFeature::ListRows, {btChangeSelectionMask, SelectionMask, CheckBoxUseSelectionMask});
  Feature(PaletteFeature::Transform, {CheckBoxGradualMask});
  connect(btChangeMask, &QPushButton::clicked, this, &TPalette::btChangeMaskClick);
  connect(btChangeSelectionMask, &QPushButton::clicked, this, &TPalette::btChangeSelectionMaskClick);
  connect(CheckBoxUseImageMask, &QCheckBox::toggled, this, [this] { CheckBoxUseImageMaskClick(); });
  connect(btApplyMask, &QPushButton::clicked, this, &TPalette::BitBtn1Click);
  connect(btHelpMask, &QPushButton::clicked, this, [this] { ShowHelp(THelpBox::kMaskPage); });
}

// Fills the list editor page, which holds a tab widget of its own: free positions, horizontal
// offsets and extra offsets for the selection. The Apply button stands below these tabs, so it is
// in reach from each of them. The two modes are exclusive, but the handlers have to keep them so
// because the radio buttons have different parents.
void TPalette::BuildListEditorPage() {
  QWidget* page = AddPage(kPageListEditor);
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(2, 2, 2, 2);
  PageControl1 = new QTabWidget(page);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // Stretch 1 gives the spare height to the tabs; the button, added with 0, keeps its own height.
  column->addWidget(PageControl1, 1);
  BtApplyeffect = Button("Apply", page);
  column->addWidget(BtApplyeffect, 0, Qt::AlignRight);

  auto* free = new QWidget(PageControl1);
  QGridLayout* f = Grid(free);
  RadioFreeMode = new QRadioButton(QStringLiteral("List Free Mode"), free);
  Register(Ctl::RadioFreeMode, RadioFreeMode);
  btListEditor = Button("Editor", free);
  btHelpListEditor = Button("?", free);
  Labellistitems = Caption("List items position : (x,y,widht,height;)", free);
  MemoListItemPosition = new QPlainTextEdit(free);
  Register(Ctl::MemoListItemPosition, MemoListItemPosition);
  // Sample rows in the form x,y,width,height, each closed by a semicolon. They stack without gaps:
  // the row at index n starts at y = n * 50, so the sixth, index 5, starts at 250 and ends at 300.
  MemoListItemPosition->setPlainText(
      QStringLiteral("0,0,200,50;\n0,50,200,50;\n0,100,200,50;\n0,150,200,50;\n0,200,200,50;\n0,250,200,50;"));
  f->addWidget(RadioFreeMode, 0, 0);
  f->addWidget(btListEditor, 0, 1);
  f->addWidget(btHelpListEditor, 0, 2);
  f->addWidget(Labellistitems, 1, 0, 1, 3);
  f->addWidget(MemoListItemPosition, 2, 0, 1, 3);
  PageControl1->addTab(free, QStringLiteral("Free Mode"));

  auto* offsets = new QWidget(PageControl1);
  QGridLayout* o = Grid(offsets);
  RadioOffsetMode = new QRadioButton(QStringLiteral("List offset definitions"), offsets);
  Register(Ctl::RadioOffsetMode, RadioOffsetMode);
  BtListEditorOffset = Button("Editor", offsets);
  LabelDynamicOffset = Caption("List Items horizontal offsets list : (ex 10,20,30,20,10, )", offsets);
  LabelDynamicOffset->setWordWrap(true);
  EditDynamicOffset = Edit(Ctl::EditDynamicOffset, offsets);
  EditDynamicOffset->setText(QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
  CheckBoxIncludeHoffset = Check(Ctl::CheckBoxIncludeHoffset, "Selection follows offset", offsets);
  o->addWidget(RadioOffsetMode, 0, 0);
  o->addWidget(BtListEditorOffset, 0, 1);
  o->addWidget(LabelDynamicOffset, 1, 0, 1, 2);
  o->addWidget(EditDynamicOffset, 2, 0, 1, 2);
  o->addWidget(CheckBoxIncludeHoffset, 3, 0, 1, 2);
  o->setRowStretch(4, 1);
  PageControl1->addTab(offsets, QStringLiteral("Offset Mode"));
  // The two modes sit on different tabs: each one unchecks the other itself.
  RadioFreeMode->setAutoExclusive(false);
  // Qt's automatic exclusion works among buttons with the same parent, so it could not link these
  // two in any case.
  RadioOffsetMode->setAutoExclusive(false);

  auto* adjust = new QWidget(PageControl1);
  QGridLayout* a = Grid(adjust);
  a->addWidget(Caption("Additionnal selection offset :", adjust), 0, 0, 1, 4);
  SpinEditHselOffset = Spin(Ctl::SpinEditHselOffset, adjust);
  SpinEditVSelOffset = Spin(Ctl::SpinEditVSelOffset, adjust);
  SpinEditRselOffset = Spin(Ctl::SpinEditRselOffset, adjust);
  SpinEditBselOffset = Spin(Ctl::SpinEditBselOffset, adjust);
  a->addWidget(Caption("Horiz :", adjust), 1, 0);
  a->addWidget(SpinEditHselOffset, 1, 1);
  a->addWidget(Caption("Verti :", adjust), 1, 2);
  a->addWidget(SpinEditVSelOffset, 1, 3);
  a->addWidget(Caption("Right :", adjust), 2, 0);
  a->addWidget(SpinEditRselOffset, 2, 1);
  a->addWidget(Caption("Bottom :", adjust), 2, 2);
  a->addWidget(SpinEditBselOffset, 2, 3);
  a->setRowStretch(3, 1);
  PageControl1->addTab(adjust, QStringLiteral("Selection ajustement"));

  Feature(PaletteFeature::ListRows, {EditDynamicOffset, LabelDynamicOffset});
  connect(BtApplyeffect, &QPushButton::clicked, this, &TPalette::BitBtn1Click);
  connect(RadioFreeMode, &QRadioButton::toggled, this, [this](bool on) {
    // toggled also fires when the other mode unchecks this button. Acting only on the checked
    // state keeps the mode being left from running its handler and taking the choice back.
    if (on) RadioFreeModeClick();
  });
  connect(RadioOffsetMode, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RadioOffsetModeClick();
  });
  connect(btListEditor, &QPushButton::clicked, this, &TPalette::btListEditorClick);
  connect(BtListEditorOffset, &QPushButton::clicked, this, &TPalette::BtListEditorOffsetClick);
  connect(btHelpListEditor, &QPushButton::clicked, this, [this] { ShowHelp(THelpBox::kListEditorPage); });
}

// Fills the click zone page: one combo with the possible actions and a note in red below it. The
// choice is handled as soon as the user makes it, so the page needs no Apply button.
void TPalette::BuildActionPage() {
  QWidget* page = AddPage(kPageAction);
  QGridLayout* g = Grid(page);
  g->addWidget(Caption("Action to perfom when click on this zone :", page), 0, 0);
  ComboBoxAction = Combo(Ctl::ComboBoxAction, page);
  FillEntries(ComboBoxAction, kActionEntries);
  // No entry until a zone with an action is shown: a new zone has none.
  ComboBoxAction->setCurrentIndex(-1);
  g->addWidget(ComboBoxAction, 1, 0);
  for (const char* note : {"NOTE : Clickzone works only with Horizontal Layouts",
                           "used  with Horizontal Screen Orientation."}) {
    QLabel* label = Caption(note, page);
    label->setStyleSheet(QStringLiteral("color: red"));
    // rowCount grows with each label: the combo is in row 1, so the notes go to rows 2 and 3, and
    // the stretch after the loop goes to row 4.
    g->addWidget(label, g->rowCount(), 0);
  }
  g->setRowStretch(g->rowCount(), 1);
  // activated is not sent by setCurrentIndex, so showing another zone's action does not count as a
  // choice by the user.
  connect(ComboBoxAction, &QComboBox::activated, this, [this] { ComboBoxActionChange(); });
}

// Fills the display event page: the event on which the image is shown and the blink times. It
// connects no signals itself; a control here that must react at once has to be connected
// elsewhere, after the page is built.
void TPalette::BuildDisplayEventPage() {
  QWidget* page = AddPage(kPageDisplayEvent);
  QGridLayout* g = Grid(page);
  g->addWidget(Caption("The image is displayed  when :", page), 0, 0, 1, 3);
  ComboBoxDisplayEvent = Combo(Ctl::ComboBoxDisplayEvent, page);
  FillEntries(ComboBoxDisplayEvent, kDisplayEventEntries);
  g->addWidget(ComboBoxDisplayEvent, 1, 0, 1, 3);
  CheckBoxBlink = Check(Ctl::CheckBoxBlink, "the object blink ", page);
  g->addWidget(CheckBoxBlink, 2, 0, 1, 3);
  SpinEditvisibleblink = Spin(Ctl::SpinEditvisibleblink, page);
  SpinEdithiddenblink = Spin(Ctl::SpinEdithiddenblink, page);
  int row = 3;
  // Builds both time rows from one body. The row counter starts at 3 and is raised in the last
  // call for a row, after caption and box have used it; the boxes land in rows 3 and 4, and the
  // stretch below goes to row 5.
  for (auto [caption, box] : {std::pair{"visible for :", SpinEditvisibleblink},
                              std::pair{"Hidden for :", SpinEdithiddenblink}}) {
    box->setSingleStep(10);
    // Falls within the limits only if the range given by SpinRangeOf reaches 1000, since setValue
    // clamps.
    box->setValue(1000);
    g->addWidget(Caption(caption, page), row, 0);
    g->addWidget(box, row, 1);
    g->addWidget(Caption("ms ", page), row++, 2);
  }
  g->setRowStretch(row, 1);
}

// Fills the scrolling text page: the cell size and row length of the bitmap font, the text, and
// its speed and delay. Its Apply button has its own handler, not the BitBtn1Click shared by other
// pages.
void TPalette::BuildScrollTextPage() {
  QWidget* page = AddPage(kPageScrollText);
  QGridLayout* g = Grid(page);
  SpinEditCharbyRow = Spin(Ctl::SpinEditCharbyRow, page);
  SpinEditFontWidth = Spin(Ctl::SpinEditFontWidth, page);
  SpinEditFontHeight = Spin(Ctl::SpinEditFontHeight, page);
  SpinEditScrollSpeed = Spin(Ctl::SpinEditScrollSpeed, page);
  SpinEditScrollTextDelay = Spin(Ctl::SpinEditScrollTextDelay, page);
  SpinEditScrollTextDelay->setSuffix(QStringLiteral(" ms"));
  EditScrollText = Edit(Ctl::EditScrollText, page);
  EditScrollText->setText(QStringLiteral("Powered by OmbrixFE"));
  g->addWidget(Caption("Nb char by row on font picture :", page), 0, 0, 1, 3);
  g->addWidget(SpinEditCharbyRow, 0, 3);
  g->addWidget(Caption("Bitmap Font Width :", page), 1, 0);
  g->addWidget(SpinEditFontWidth, 1, 1);
  g->addWidget(Caption("Bitmap Font Height :", page), 1, 2);
  g->addWidget(SpinEditFontHeight, 1, 3);
  g->addWidget(Caption("Text to display :", page), 2, 0);
  g->addWidget(EditScrollText, 2, 1, 1, 3);
  g->addWidget(Caption("Scroll Speed :", page), 3, 0);
  g->addWidget(SpinEditScrollSpeed, 3, 1);
  g->addWidget(Caption("Delay :", page), 3, 2);
  g->addWidget(SpinEditScrollTextDelay, 3, 3);
  btApplyScrolltext = Button("Apply", page);
  g->addWidget(btApplyScrolltext, 4, 3);
  QLabel* note = Caption("(if empty will look for file <gameinfodir>\\gamename.info to  find\n"
                         "information to  display , if not found will display game title )", page);
  g->addWidget(note, 5, 0, 1, 4);
  g->setRowStretch(6, 1);
  connect(btApplyScrolltext, &QPushButton::clicked, this, &TPalette::btApplyScrolltextClick);
}

// Fills the trajectory page: the file, how often the object is replicated, the index steps, the
// timing and the values added to X and Y.
void TPalette::BuildTrajectoryPage() {
  QWidget* page = AddPage(kPageTrajectory);
  QGridLayout* g = Grid(page);
  CheckBoxTrajectory = Check(Ctl::CheckBoxTrajectory, "Use Trajectory file :", page);
  EditTrajectoryFile = Edit(Ctl::EditTrajectoryFile, page);
  // Read-only to the user, so a path is chosen with the browse button and not typed; code can
  // still set the text.
  EditTrajectoryFile->setReadOnly(true);
  btBrowseTrajectory = Button("...", page);
  btBrowseTrajectory->setMaximumWidth(28);
  g->addWidget(CheckBoxTrajectory, 0, 0);
  g->addWidget(EditTrajectoryFile, 0, 1, 1, 2);
  g->addWidget(btBrowseTrajectory, 0, 3);
  SpinEditReplicated = Spin(Ctl::SpinEditReplicated, page);
  SpinEditStartIndex = Spin(Ctl::SpinEditStartIndex, page);
  SpinEditReplicIndex = Spin(Ctl::SpinEditReplicIndex, page);
  SpinEditTrajTime = Spin(Ctl::SpinEditTrajTime, page);
  g->addWidget(Caption("the object is Replicated :", page), 1, 0);
  g->addWidget(SpinEditReplicated, 1, 1);
  g->addWidget(Caption("times.", page), 1, 2);
  g->addWidget(Caption("Start Index :", page), 2, 0);
  g->addWidget(SpinEditStartIndex, 2, 1);
  g->addWidget(Caption("Index  of Replic is previous object index +", page), 3, 0);
  g->addWidget(SpinEditReplicIndex, 3, 1);
  g->addWidget(Caption("Move each :", page), 4, 0);
  g->addWidget(SpinEditTrajTime, 4, 1);
  g->addWidget(Caption("ms", page), 4, 2);
  CheckBoxIgnoreResizing = Check(Ctl::CheckBoxIgnoreResizing, "Ignore Resizing", page);
  CheckBoxTrajectoryOnlyOnePass = Check(Ctl::CheckBoxTrajectoryOnlyOnePass, "Only one pass", page);
  g->addWidget(CheckBoxIgnoreResizing, 5, 0);
  g->addWidget(CheckBoxTrajectoryOnlyOnePass, 5, 1, 1, 3);
  SpinEditTrajXtoAdd = Spin(Ctl::SpinEditTrajXtoAdd, page);
  SpinEditTrajYtoAdd = Spin(Ctl::SpinEditTrajYtoAdd, page);
  g->addWidget(Caption("Value to add to orginal value :", page), 6, 0, 1, 4);
  auto* add = new QHBoxLayout;
  add->addWidget(Caption("X:", page));
  add->addWidget(SpinEditTrajXtoAdd);
  add->addWidget(Caption("Y:", page));
  add->addWidget(SpinEditTrajYtoAdd);
  add->addStretch(1);
  g->addLayout(add, 7, 0, 1, 4);
  btTrajTool = Button("Trajectory tool", page);
  g->addWidget(btTrajTool, 8, 0);
  g->setRowStretch(9, 1);
  // The number tells BrowseTrajectory which file field to fill: 0 is this page's, and 1 to 4 are
  // those of the trajectory context page. The lambda supplies it, since the clicked signal knows
  // nothing of fields.
  connect(btBrowseTrajectory, &QPushButton::clicked, this, [this] { BrowseTrajectory(0); });
  connect(btTrajTool, &QPushButton::clicked, this, &TPalette::btTrajToolClick);
}

// Fills the reflection page with the position and size of the source area. They are plain text
// edits, so nothing here limits them to numbers, and BtReflectionApplyClick is the handler that
// takes them.
void TPalette::BuildReflectionPage() {
  QWidget* page = AddPage(kPageReflection);
  QGridLayout* g = Grid(page);
  g->addWidget(Caption("Reflection source  :", page), 0, 0, 1, 4);
  Editsrcx = Edit(Ctl::Editsrcx, page);
  Editsrcy = Edit(Ctl::Editsrcy, page);
  Editsrcw = Edit(Ctl::Editsrcw, page);
  Editsrch = Edit(Ctl::Editsrch, page);
  g->addWidget(Caption("X :", page), 1, 0);
  g->addWidget(Editsrcx, 1, 1);
  g->addWidget(Caption("Y:", page), 1, 2);
  g->addWidget(Editsrcy, 1, 3);
  g->addWidget(Caption("W:", page), 2, 0);
  g->addWidget(Editsrcw, 2, 1);
  g->addWidget(Caption("H:", page), 2, 2);
  g->addWidget(Editsrch, 2, 3);
  BtReflectionApply = Button("Apply", page);
  g->addWidget(BtReflectionApply, 3, 3);
  g->setRowStretch(4, 1);
  connect(BtReflectionApply, &QPushButton::clicked, this, &TPalette::BtReflectionApplyClick);
}

// Fills a page with two side tabs, each holding two groups of the same four controls. The groups
// come from a table, so a wrong Ctl in it would tie a control to another group's value without any
// error. The controls are not kept in members of their own; apart from the browse buttons they are
// reached through controls_.
void TPalette::BuildTrajectoryContextPage() {
  QWidget* page = AddPage(kPageTrajectoryContext);
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(2, 2, 2, 2);
  PageControl2 = new QTabWidget(page);
  PageControl2->setObjectName(QStringLiteral("PageControl2"));
  PageControl2->setTabPosition(QTabWidget::East);
  // The page is as tall as its two captions: scroll arrows would cut "when go previous".
  PageControl2->setUsesScrollButtons(false);
  column->addWidget(PageControl2);
  // Each tab's upper group edits the "enteritem" keys and its lower group the "exititem"
  // keys, under the captions "when exit item" and "when enter item".
  struct Group {
    const char* caption;
    Ctl check, ignore, file, delay;
  };
  // The order matters: two entries for each tab, upper group first, matching the index computed in
  // the loops.
  const Group groups[4] = {
      {"Use Trajectory file when exit item :", Ctl::CheckBoxTrajectoryenteritem,
       Ctl::CheckBoxIgnoreResizingEnterItem, Ctl::EditTrajectoryFileEnterItem, Ctl::SpinEditTrajTimeEnterItem},
      {"Use Trajectory file when enter item :", Ctl::CheckBoxTrajectoryexititem,
       Ctl::CheckBoxIgnoreResizingExitItem, Ctl::EditTrajectoryFileExitItem, Ctl::SpinEditTrajTimeExitItem},
      {"Use Trajectory file when exit item :", Ctl::CheckBoxTrajectoryenteritem2,
       Ctl::CheckBoxIgnoreResizingEnterItem2, Ctl::EditTrajectoryFileEnterItem2, Ctl::SpinEditTrajTimeEnterItem2},
      {"Use Trajectory file when enter item :", Ctl::CheckBoxTrajectoryexititem2,
       Ctl::CheckBoxIgnoreResizingExitItem2, Ctl::EditTrajectoryFileExitItem2, Ctl::SpinEditTrajTimeExitItem2},
  };
  for (int tab = 0; tab < 2; ++tab) {
    auto* sheet = new QWidget(PageControl2);
    auto* rows = new QVBoxLayout(sheet);
    rows->setContentsMargins(2, 2, 2, 2);
    for (int half = 0; half < 2; ++half) {
      // Tab 0 uses entries 0 and 1, tab 1 uses 2 and 3; the lower half of the second tab gives 1 *
      // 2 + 1 = 3.
      const int index = tab * 2 + half;
      const Group& group = groups[index];
      auto* box = new QGroupBox(sheet);
      QGridLayout* g = Grid(box);
      g->addWidget(Check(group.check, group.caption, box), 0, 0, 1, 4);
      QLineEdit* file = Edit(group.file, box);
      file->setReadOnly(true);
      QPushButton* browse = Button("...", box);
      browse->setMaximumWidth(28);
      // Stored under the same index as the group, so button 2 belongs to the upper group of "when
      // go previous".
      ContextBrowseButtons[index] = browse;
      g->addWidget(file, 1, 0, 1, 3);
      g->addWidget(browse, 1, 3);
      QCheckBox* ignore = Check(group.ignore, "Ignore Resizing", box);
      // On by default; the state is set before the constructor connects the immediate writes, so
      // it does not set them off.
      ignore->setChecked(true);
      g->addWidget(ignore, 2, 0);
      g->addWidget(Caption("Move each :", box), 2, 1);
      g->addWidget(Spin(group.delay, box), 2, 2);
      g->addWidget(Caption("ms", box), 2, 3);
      rows->addWidget(box);
      // The index is captured by value because the loop variables and the table are gone when the
      // button is clicked. One is added because 0 stands for the trajectory page, so index 3 calls
      // BrowseTrajectory(4).
      connect(browse, &QPushButton::clicked, this, [this, index] { BrowseTrajectory(index + 1); });
    }
    PageControl2->addTab(sheet, tab == 0 ? QStringLiteral("when go next") : QStringLiteral("when go previous"));
  }
}
