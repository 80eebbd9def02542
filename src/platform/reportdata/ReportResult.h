#pragma once

#include <QString>

namespace kovrel {

// Outcome of a report step: ok, or the message to show the user.
struct ReportResult {
    bool ok = true;
    QString error;

    static ReportResult success() { return {}; }
    static ReportResult failure(const QString& message) { return {false, message}; }
    explicit operator bool() const { return ok; }
};

} // namespace kovrel
