#pragma once

#include "platform/Regional.h"

#include <QLocale>
#include <optional>

// The machine's locale and the formats in use both set to `locale`, as on a machine of
// that region working on a file made there; both put back when the scope ends.
class ScopedRegion {
public:
    explicit ScopedRegion(const QLocale& locale)
    {
        if (Regional::UsesFileFormats())
            m_formats = Regional::CurrentFormats();
        QLocale::setDefault(locale);
        Regional::UseFormats(Regional::FormatsOf(locale));
    }
    explicit ScopedRegion(const QString& name) : ScopedRegion(QLocale(name)) {}
    ~ScopedRegion()
    {
        QLocale::setDefault(m_machine);
        if (m_formats)
            Regional::UseFormats(*m_formats);
        else
            Regional::FollowMachine();
    }
    ScopedRegion(const ScopedRegion&) = delete;
    ScopedRegion& operator=(const ScopedRegion&) = delete;

private:
    QLocale m_machine;
    std::optional<Regional::Formats> m_formats;
};
