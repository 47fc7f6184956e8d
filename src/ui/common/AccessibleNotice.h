#pragma once

class QLabel;

namespace zuz::accessible {

// Labels that a screen reader announces when they say something new, without taking the
// focus from the field the operator types in: the notices of the entry (a site already
// contacted, a site missing from the list) and, when the operator asks for it, the radio's
// status. A notice is exposed in the notification role while it is announced.
void makeNotice(QLabel* label, bool announced = true);
void setAnnounced(QLabel* notice, bool announced);

// Tells screen readers the notice's text, when it is announced and says something.
void announce(QLabel* notice);

// Installs, once for the process, the interfaces by which screen readers read the
// program's own controls: notices, and list headers read title by title.
void installInterfaces();

} // namespace zuz::accessible
