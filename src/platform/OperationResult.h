#pragma once

#include <QString>

#include <utility>

// The answer of an operation that either succeeds or fails with a message a
// user can read.
class [[nodiscard]] OperationResult {
public:
    static OperationResult success() { return OperationResult(QString(), false); }
    static OperationResult failure(QString errorText) { return OperationResult(std::move(errorText), true); }

    bool succeeded() const { return !failed_; }
    explicit operator bool() const { return succeeded(); }
    // Empty on success.
    const QString &errorText() const { return errorText_; }

private:
    OperationResult(QString errorText, bool failed) : errorText_(std::move(errorText)), failed_(failed) {}

    QString errorText_;
    bool failed_;
};
