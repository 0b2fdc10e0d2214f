#pragma once
// The view's conversions of the model's texts and colours to Qt's: one copy for every dialog, so
// that the desktop sources can be compiled as one unit.
#include <QColor>
#include <QString>

#include <cstdint>
#include <string>

namespace tolvane {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// A colour 0xRRGGBB as Qt's colour.
inline QColor Kleur(std::uint32_t k) {
    return QColor(static_cast<int>((k >> 16) & 0xFF), static_cast<int>((k >> 8) & 0xFF), static_cast<int>(k & 0xFF));
}

// A colour 0xRRGGBB as a style sheet's "#rrggbb".
inline QString KleurCode(std::uint32_t k) { return QString("#%1").arg(k & 0xFFFFFF, 6, 16, QLatin1Char('0')); }

}  // namespace tolvane
