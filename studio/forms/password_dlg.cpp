/*
 * Records a fixed-length key sequence in a dialog that has no buttons. Capture() runs it modally,
 * showEvent empties capture_, and event() hands each key press to keyPressEvent, which feeds
 * capture_, redraws the mask and accepts once the sequence is complete. The sequence stays in
 * capture_ until the next showing.
 */
#include "studio/forms/password_dlg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "studio/forms/caption_width.h"
#include "studio/forms/virtual_key_capture.h"

TPasswordDlg::TPasswordDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("PasswordDlg"));
  setWindowTitle(QStringLiteral("Define password"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Enter a 6 chars sequence :"), this));
  LabelSeq = new QLabel(this);
  LabelSeq->setObjectName(QStringLiteral("LabelSeq"));
  QFont big = LabelSeq->font();
  big.setPointSize(big.pointSize() * 2);
  big.setBold(true);
  LabelSeq->setFont(big);
  LabelSeq->setAlignment(Qt::AlignCenter);
  layout->addWidget(LabelSeq);
  setFocusPolicy(Qt::StrongFocus);
  ombrix::studio::FitCaption(*this);
  ShowSequence();
}

bool TPasswordDlg::Capture() { return exec() == QDialog::Accepted && capture_.Complete(); }

bool TPasswordDlg::event(QEvent* event) {
  // Every key is a key of the sequence: none moves the focus, none is a shortcut.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  return QDialog::event(event);
}

void TPasswordDlg::showEvent(QShowEvent* event) {
  // Reset on showing, not on closing, so the caller can still read Sequence() after Capture()
  // returns.
  capture_.Reset();
  ShowSequence();
  QDialog::showEvent(event);
}

void TPasswordDlg::keyPressEvent(QKeyEvent* event) {
  // QDialog::keyPressEvent is not called, so Escape does not reject the dialog; it is offered to
  // capture_ like other keys.
  event->accept();
  if (!capture_.AddKey(ombrix::studio::VirtualKeyOf(*event))) return;
  ShowSequence();
  if (capture_.Complete()) accept();
}

void TPasswordDlg::ShowSequence() { LabelSeq->setText(QString::fromLatin1(capture_.ShownText())); }
