#pragma once

class QNetworkAccessManager;

namespace KivNetworkInternal {

// The calling thread's manager, made on first use. On the application's
// thread it is a child of the application object; on any other thread it
// goes with the thread.
QNetworkAccessManager *threadManager();

} // namespace KivNetworkInternal
