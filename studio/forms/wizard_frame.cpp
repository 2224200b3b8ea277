/*
 * Builds the scrolling shell that option frames share and passes their key reads and writes on to
 * keys_. The controls sit on a panel of fixed height inside the scroll area. Attach binds keys_ to
 * the host's list and has to come before the calls that use that list.
 */
#include "studio/forms/wizard_frame.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "studio/forms/folder_browser.h"

namespace {
constexpr int kPanelHeight = 480;
}

TOmbrixWizardFrame::TOmbrixWizardFrame(QWidget* parent) : QFrame(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  ScrollBoxBase = new QScrollArea(this);
  ScrollBoxBase->setObjectName(QStringLiteral("ScrollBoxBase"));
  // Lets the content follow the viewport's width, while the panel's fixed height still makes it
  // scroll when the frame is too low.
  ScrollBoxBase->setWidgetResizable(true);
  ScrollBoxBase->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(ScrollBoxBase);
  auto* contentLayout = new QVBoxLayout(content);
  contentLayout->setContentsMargins(0, 0, 0, 0);
  PanelBase = new QWidget(content);
  PanelBase->setObjectName(QStringLiteral("PanelBase"));
  PanelBase->setFixedHeight(kPanelHeight);
  contentLayout->addWidget(PanelBase);
  // Takes up spare height, so the panel stays at the top.
  contentLayout->addStretch(1);
  ScrollBoxBase->setWidget(content);
  layout->addWidget(ScrollBoxBase);
}

void TOmbrixWizardFrame::Attach(const std::string& fileName, ombrix::KeyLines& keyList) {
  keys_.Attach(fileName, keyList);
}

void TOmbrixWizardFrame::SaveFile() { keys_.SaveFile(); }

std::string TOmbrixWizardFrame::GetValue(std::string_view key) const { return keys_.GetValue(key); }

void TOmbrixWizardFrame::SetValue(std::string_view key, std::string_view value) {
  keys_.SetValue(key, value);
}

QString TOmbrixWizardFrame::BrowseFolder() {
  return ombrix::studio::BrowseForFolder(window(), QStringLiteral("Please specify a directory"));
}
