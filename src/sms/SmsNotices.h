#pragma once

#include <QString>
#include <functional>

namespace kovrel::sms {

// How a sender speaks to whoever started it: a screen lends its message boxes, a caller with nobody to
// tell lends none (then nothing is shown, and a question reads no). Answers may come after the screen
// has closed: what follows an answer is told only while standing() holds (always, when none is given).
struct SmsNotices {
    std::function<void(const QString&)> plain;  // an English notice
    std::function<void(const QString&)> inform; // a notice in the display font
    // An English yes/no question about what the title names (a run), its No with the focus: it comes up over
    // whatever screen is open, where a stray Enter must not answer yes.
    std::function<bool(const QString& text, const QString& title)> ask;
    std::function<bool()> standing; // the screen that asked is still there

    void tell(const QString& text) const
    {
        if (plain)
            plain(text);
    }
    void tellMarathi(const QString& text) const
    {
        if (inform)
            inform(text);
    }
    bool stillStanding() const { return !standing || standing(); }
};

} // namespace kovrel::sms
