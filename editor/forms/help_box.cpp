// The quick help box and its four pages.
#include "editor/forms/help_box.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The position in this array is the page number: the constructor adds the pages in this order, and
// ShowPage turns a Page value straight into an index. A page inserted or moved here needs the same
// change in the Page enum. The texts are read as Latin-1, so other characters need an HTML entity.
const char* const kPages[] = {
    "<h3>VIDEO ON  LAYOUT OBJECT:</h3>"
    "<p>The layout object (Main Background) and the objects Picture 1 to Picture 7 can show a "
    "video in place of their picture. They still need a picture: it is shown whenever the video "
    "cannot be played, for example when a codec is missing.</p>"
    "<p>The video is the file \"Layout.avi\" (or \"Image1.avi\", \"Image2.avi\" and so on) in the "
    "layout folder; the import button copies it there. Alpha blending, the transparent colour, "
    "the mask and the layer apply to the video as to the picture. Delete the file to turn the "
    "video off.</p>"
    "<p>Videos play only in Ombrix, not in the Editor.</p>",

    "<h3>ALPHA BLENDING</h3>"
    "<p>Alpha 0 is fully transparent, 255 or more fully opaque; the values between are partly "
    "transparent.</p>"
    "<p>Blending costs processing power: on a weak machine keep 255. There are two values: "
    "\"Alpha\" for the object and \"Selection Alpha\" for the selection picture of a list "
    "object. On a weak machine keep the selection at 255 and behind the list.</p>"
    "<p>The Editor only imitates transparency with a pattern of see-through pixels.</p>",

    "<h3>LIST EDITOR</h3>"
    "<p>The list editor reshapes a text list or a picture list. A list starts in \"Offset "
    "mode\" with every offset 0: all items are aligned on the left.</p>"
    "<p>The offset mode gives each line its own horizontal offset, set graphically through "
    "\"Editor\".</p>"
    "<p>The free mode places and sizes every item anywhere, for example as a horizontal list; "
    "for such a list switch the list control to LEFT/RIGHT in the layout properties.</p>"
    "<p>In the list editor, move the items with the mouse and size them by dragging their "
    "edges.</p>",

    "<h3>MASK:</h3>"
    "<p>A mask changes the look of a picture while Ombrix runs, mostly for game pictures such "
    "as snapshots and marquees taken from picture packs.</p>"
    "<p>A mask has two colours: the layout's transparent colour and pure white "
    "(RGB(255,255,255)). For example a white mask holding a filled circle in the transparent "
    "colour, used on the snap object with its mask option on, shows a round hole through which "
    "the picture behind it can be seen.</p>",
};

}  // namespace

THelpBox::THelpBox(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("HelpBox"));
  setWindowTitle(QStringLiteral("Quick Help"));
  resize(460, 320);
  // Constructing the layout with the dialog as parent installs it, so no setLayout() call is
  // needed.
  auto* column = new QVBoxLayout(this);
  pages_ = new QStackedWidget(this);
  for (const char* text : kPages) {
    // No text format is set: QLabel recognises the leading tag and renders the text as rich text.
    // The label belongs to the stack, which deletes it with the dialog.
    auto* label = new QLabel(QString::fromLatin1(text), pages_);
    // Without wrapping, each paragraph would run on as one long line and force the dialog far
    // wider than its 460 pixels.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(8);
    pages_->addWidget(label);
  }
  // The stretch of 1 gives the pages all the extra height; the OK button, with 0, keeps its own.
  column->addWidget(pages_, 1);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  column->addWidget(ok, 0, Qt::AlignRight);
  // accept() hides the dialog without deleting it, so the same box can be opened again.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Only switches the page and does not open the dialog. An index with no page behind it leaves the
// current page showing.
void THelpBox::ShowPage(Page page) { pages_->setCurrentIndex(static_cast<int>(page)); }

// The reverse cast of ShowPage. The constructor has filled the stack, so there is a current page
// from the start: the first one, until ShowPage picks another.
THelpBox::Page THelpBox::ShownPage() const { return static_cast<Page>(pages_->currentIndex()); }
