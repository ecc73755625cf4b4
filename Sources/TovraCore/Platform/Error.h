#pragma once

#include <QString>

#include <stdexcept>

/// The base of every failure the project throws. Its description is fit to show to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& description) : std::runtime_error(description.toStdString()) {}

    QString description() const { return QString::fromUtf8(what()); }
};
