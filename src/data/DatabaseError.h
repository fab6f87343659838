#pragma once

#include "platform/VelmarError.h"

// An error reported by the SQLite engine (or the access layer around it).
class DatabaseError : public VelmarError {
public:
    DatabaseError(int code, const QString& text) : VelmarError(text), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

// A stored value that cannot be read as the kind its column holds.
class ConversionError : public VelmarError {
public:
    using VelmarError::VelmarError;
};
