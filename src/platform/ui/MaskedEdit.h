#pragma once

#include <QLineEdit>

namespace kovrel {

// A masked date box: shows "__/__/____" when empty and reads back the text as shown.
class MaskedEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr const char* kEmptyDate = "__/__/____";

    explicit MaskedEdit(QWidget* parent = nullptr);

    // The text as the box shows it, prompt characters included ("05/__/____").
    QString legacyText() const { return displayText(); }
    void setLegacyText(const QString& text);
    bool isBlank() const { return legacyText() == QLatin1String(kEmptyDate); }
    // Empties the box, as clearing and restoring the mask did.
    void clearDate();

protected:
    void focusInEvent(QFocusEvent* e) override;
};

} // namespace kovrel
