#pragma once

#include <QString>
#include <stdexcept>

// An error whose text is what the general error box shows.
class VelmarError : public std::runtime_error {
public:
    explicit VelmarError(const QString& text)
        : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};
