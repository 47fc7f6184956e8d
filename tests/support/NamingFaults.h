#pragma once

#include <QString>
#include <QStringList>

#include <map>

namespace zuz::test {

// The faults of a window's accessible names, given by the path of each control: a control
// without a name, or with the name of another.
inline QStringList namingFaults(const std::map<QString, QString>& nameOfPath)
{
    QStringList faults;
    std::map<QString, QString> pathOfName;
    for (const auto& [path, name] : nameOfPath) {
        if (name.trimmed().isEmpty())
            faults << path + QStringLiteral(" has no name");
        else if (const auto [other, first] = pathOfName.try_emplace(name, path); !first)
            faults << path + QStringLiteral(" and ") + other->second +
                          QStringLiteral(" are both \"") + name + u'"';
    }
    return faults;
}

} // namespace zuz::test
