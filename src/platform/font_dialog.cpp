/*
 * Builds a modal font dialog: Qt's non-native font chooser is embedded without its own buttons,
 * and a colour swatch opens QColorDialog. runFontDialog shows the dialog and returns chosen() only
 * when the user accepts. The dialog keeps the initial spec so that an unchanged colour comes back
 * exactly as given, and so fromQFont receives it along with the chosen font.
 */
#include "platform/font_dialog.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/color_convert.h"
#include "platform/font_convert.h"

namespace {

// The desktop's font dialog takes any size up to this many points.
constexpr int kLargestPoints = 1638;

class FontColorDialog : public QDialog {
  public:
    // initial_ is kept for the whole life of the dialog, because chosen() compares against its
    // colour and passes it to fromQFont.
    FontColorDialog(QWidget* owner, const FontSpec& initial) : QDialog(owner), initial_(initial) {
        setWindowTitle(QStringLiteral("Police"));
        fonts_ = new QFontDialog(this);
        // With Qt::Widget the chooser is laid out inside this dialog instead of opening as a
        // window of its own.
        fonts_->setWindowFlags(Qt::Widget);
        fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        QFont font = toQFont(initial);
        // A size of zero or less leaves whatever point size toQFont produced.
        if (initial.size() > 0) {
            font.setPointSize(initial.size());
        }
        fonts_->setCurrentFont(font);
        // This must run after the chooser exists, since it looks through the chooser's child
        // widgets.
        widenSizes();
        color_ = toQColor(initial.color, palette());
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(fonts_);
        layout->addLayout(colorRow());
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }

    FontSpec chosen() const {
        const TColor color =
            color_ == toQColor(initial_.color, palette()) ? initial_.color : fromQColor(color_);
        return fromQFont(fonts_->currentFont(), color, initial_);
    }

  private:
    QHBoxLayout* colorRow() {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Couleur :")));
        swatch_ = new QPushButton;
        // Without auto-default the swatch never becomes the dialog's default button when focused,
        // so Enter still goes to OK.
        swatch_->setAutoDefault(false);
        showColor();
        connect(swatch_, &QPushButton::clicked, this, [this] { chooseColor(); });
        row->addWidget(swatch_);
        row->addStretch();
        return row;
    }

    void chooseColor() {
        // A cancelled colour dialog returns an invalid QColor, and the current colour is then
        // kept.
        const QColor color = QColorDialog::getColor(color_, this, QStringLiteral("Couleur"));
        if (color.isValid()) {
            color_ = color;
            showColor();
        }
    }

    void showColor() {
        swatch_->setText(color_.name());
        // The swatch shows the colour's name and the colour itself; the text is white on dark
        // colours (lightness below 128) and black otherwise, so the name stays readable.
        swatch_->setStyleSheet(QStringLiteral("background-color: %1; color: %2")
                                   .arg(color_.name(), color_.lightness() < 128
                                                           ? QStringLiteral("white")
                                                           : QStringLiteral("black")));
    }

    // The chooser's size field stops at 512 points by default.
    void widenSizes() {
        // The size field is found as the only child edit that carries an integer validator. Its
        // replacement validator is parented to the edit, so Qt deletes it together with the edit.
        for (QLineEdit* edit : fonts_->findChildren<QLineEdit*>()) {
            if (qobject_cast<const QIntValidator*>(edit->validator()) != nullptr) {
                edit->setValidator(new QIntValidator(1, kLargestPoints, edit));
            }
        }
    }

    FontSpec initial_;
    QFontDialog* fonts_ = nullptr;
    QPushButton* swatch_ = nullptr;
    QColor color_;
};

}  // namespace

std::optional<FontSpec> runFontDialog(QWidget* owner, const FontSpec& initial) {
    // The dialog lives on the stack, and exec blocks until the user closes it.
    FontColorDialog dialog(owner, initial);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.chosen();
}
