// One editor per user, found through a local socket.
#include "editor/forms/single_instance.h"

#include <QLocalSocket>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), name_(name) {}

QString SingleInstance::EditorInstanceName() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
         QStringLiteral("/OmbrixLayoutEditor.socket");
}

bool SingleInstance::Claim() {
  QLocalSocket other;
  other.connectToServer(name_);
  if (other.waitForConnected(1000)) {
    other.write("front\n");
    other.waitForBytesWritten(1000);
    other.disconnectFromServer();
    return false;
  }
  // Nobody answers: a socket file left by an editor that ended without closing it goes.
  QLocalServer::removeServer(name_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(name_)) return true;  // no way to be found; run all the same
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      emit Activated();
    }
  });
  return true;
}
