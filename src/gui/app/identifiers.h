// Programs name their windows, views and controls with identifiers: byte strings, compared exactly.
// An object's Qt name holds its identifier byte for byte (one character per byte), so that no two
// identifiers share a name, whatever bytes they hold.
#pragma once
#include <QObject>
#include <QString>
#include <string>
#include <string_view>

inline QString identifier_name(std::string_view id) { return QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size())); }

inline void set_identifier(QObject* object, std::string_view id) { object->setObjectName(identifier_name(id)); }

// The identifier an object was named by, as the program gave it.
inline std::string identifier_of(const QObject* object) { return object->objectName().toLatin1().toStdString(); }
