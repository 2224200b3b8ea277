// The editor runs once per user: the first start listens on a local socket of the user's
// own; a later start finds it there, asks it to come to the front and ends.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // `name`: the socket's name or full path (EditorInstanceName()).
  explicit SingleInstance(const QString& name, QObject* parent = nullptr);

  // True when no other instance runs: this one then listens (only the same user may
  // connect). False when another one runs; it has been asked to come to the front.
  bool Claim();

  // The editor's socket: in the user's runtime folder.
  static QString EditorInstanceName();

 signals:
  // A later start asked this instance to come to the front.
  void Activated();

 private:
  QString name_;
  QLocalServer server_;
};
