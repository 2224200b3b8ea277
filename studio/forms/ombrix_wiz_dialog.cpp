/*
 * Runs a wizard of five pages that all edit one file. The dialog handles only navigation: ShowPage
 * is the single place where the page, the step label and the buttons change together. Loading and
 * saving go to the frame host, which is given the same frames as the page stack. Setup has to
 * succeed before the dialog is shown, and moving between pages saves nothing.
 */
#include "studio/forms/ombrix_wiz_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "studio/forms/choice_frames.h"
#include "studio/forms/qt_prompts.h"

using namespace ombrix::studio;

TOmbrixWizDialog::TOmbrixWizDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("OmbrixWizDialog"));
  setWindowTitle(QStringLiteral("OmbrixWizDialog"));
  auto* layout = new QVBoxLayout(this);
  LabelStep = new QLabel(this);
  LabelStep->setObjectName(QStringLiteral("LabelStep"));
  layout->addWidget(LabelStep);
  Pages = new QStackedWidget(this);
  EmulatorFrame = new TEmulatorFrame(Pages);
  GameListFrame = new TGameListFrame(Pages);
  ExcludeListFrame = new TExcludeListFrame(Pages);
  RomDirFrame = new TRomDirFrame(Pages);
  MetaFileFrame = new TMetaFileFrame(Pages);
  // This one list sets both the page order and the order in which the host receives the frames.
  const std::vector<TOmbrixWizardFrame*> frames{EmulatorFrame, GameListFrame, ExcludeListFrame, RomDirFrame,
                                                MetaFileFrame};
  for (TOmbrixWizardFrame* frame : frames) Pages->addWidget(frame);
  layout->addWidget(Pages, 1);
  host_ = std::make_unique<WizardFrameHost>(frames);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btPrevious = new QPushButton(QStringLiteral("Previous"), this);
  btPrevious->setObjectName(QStringLiteral("btPrevious"));
  btNext = new QPushButton(QStringLiteral("Next"), this);
  btNext->setObjectName(QStringLiteral("btNext"));
  btFinish = new QPushButton(QStringLiteral("Finish"), this);
  btFinish->setObjectName(QStringLiteral("btFinish"));
  for (QPushButton* button : {btPrevious, btNext, btFinish}) buttons->addWidget(button);
  layout->addLayout(buttons);
  connect(btPrevious, &QPushButton::clicked, this, &TOmbrixWizDialog::btPreviousClick);
  connect(btNext, &QPushButton::clicked, this, &TOmbrixWizDialog::btNextClick);
  // Saving can raise an error, and an exception must not escape into Qt's event loop, so the click
  // is guarded here. A direct call to btFinishClick passes the error to its caller.
  connect(btFinish, &QPushButton::clicked, this, [this] {
    QtUserPrompts prompts(this);
    RunGuarded(prompts, [this] { btFinishClick(); });
  });
  ShowPage(0);
  resize(720, 600);
}

bool TOmbrixWizDialog::Setup(const std::string& fileName, UserPrompts& prompts) {
  ShowPage(0);
  return host_->SetUp(fileName, prompts);
}

void TOmbrixWizDialog::btPreviousClick() { ShowPage(CurrentPage() - 1); }
void TOmbrixWizDialog::btNextClick() { ShowPage(CurrentPage() + 1); }

void TOmbrixWizDialog::btFinishClick() {
  host_->Save();
  accept();
}

int TOmbrixWizDialog::CurrentPage() const { return Pages->currentIndex(); }
int TOmbrixWizDialog::PageCount() const { return Pages->count(); }

void TOmbrixWizDialog::ShowPage(int page) {
  // Stepping back from page 0 asks for page -1 and ends here, leaving the page and buttons
  // unchanged.
  if (page < 0 || page >= PageCount()) return;
  Pages->setCurrentIndex(page);
  // Page indexes start at 0 but the label counts from 1: index 0 of five pages reads "Step 1 of
  // 5".
  LabelStep->setText(QStringLiteral("Step %1 of %2").arg(page + 1).arg(PageCount()));
  btPrevious->setEnabled(page > 0);
  btNext->setEnabled(page + 1 < PageCount());
}
