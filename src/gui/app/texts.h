// Strings are bytes in the language; what windows show is those bytes read as UTF-8, invalid ones
// shown as replacement characters. What the user types goes back to the program as UTF-8.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVariant>
#include <string>
#include <string_view>

inline QString shown_text(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string program_text(const QString& text) { return text.toUtf8().toStdString(); }

// Items, menu items and labels that a program names keep its bytes beside the text they show (in
// their data), so that they are compared by, and handed back as, exactly what the program gave.
inline QVariant kept_bytes(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
inline bool same_bytes(const QVariant& kept, std::string_view bytes) {
    QByteArray held = kept.toByteArray();
    return std::string_view(held.constData(), static_cast<size_t>(held.size())) == bytes;
}
inline std::string bytes_of(const QVariant& kept) { return kept.toByteArray().toStdString(); }

// File names are bytes in the system's encoding, and pass between the program and Qt unchanged.
inline QString file_path(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

inline std::string program_path(const QString& path) { return QFile::encodeName(path).toStdString(); }
