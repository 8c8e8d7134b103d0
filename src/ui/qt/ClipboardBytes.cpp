/*
 * Puts raw bytes on the system clipboard as MIME data under the format's name, and reads them back
 * as a byte vector.
 */
#include "ui/qt/ClipboardBytes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace nuvel {

void SetClipboardBytes(const char* format, const std::vector<uint8_t>& data) {
  auto* mime = new QMimeData;
  mime->setData(QString::fromLatin1(format), QByteArray(reinterpret_cast<const char*>(data.data()),
                                                        static_cast<qsizetype>(data.size())));
  // The clipboard takes ownership of the new QMimeData object, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(mime);
}

std::vector<uint8_t> ClipboardBytes(const char* format) {
  const QString type = QString::fromLatin1(format);
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  if (!mime || !mime->hasFormat(type)) return {};
  const QByteArray bytes = mime->data(type);
  return {bytes.begin(), bytes.end()};
}

}  // namespace nuvel
