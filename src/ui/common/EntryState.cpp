#include "ui/common/EntryState.h"

namespace zuz {

EntryState::EntryState(std::filesystem::path programDirectory, QObject* parent)
    : QObject(parent)
    , m_programDirectory(std::move(programDirectory))
{
}

// Signalled even when unchanged: choosing the language already shown sets its captions again.
void EntryState::setLanguage(Language language)
{
    m_language = language;
    emit languageChanged();
}

void EntryState::setRealTimeMode(bool realTime)
{
    m_realTimeMode = realTime;
    emit realTimeModeChanged();
}

} // namespace zuz
