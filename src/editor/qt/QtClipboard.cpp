#include "editor/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace nuvel {

namespace {

QString MimeType() {
  return QString::fromLatin1(kDiagramClipboardFormat);
}

}  // namespace

void CQtClipboardHost::SetDiagramData(std::vector<uint8_t> data) {
  auto* mime = new QMimeData;
  mime->setData(MimeType(), QByteArray(reinterpret_cast<const char*>(data.data()),
                                       static_cast<qsizetype>(data.size())));
  QGuiApplication::clipboard()->setMimeData(mime);
}

std::vector<uint8_t> CQtClipboardHost::GetDiagramData() {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  if (!mime || !mime->hasFormat(MimeType())) return {};
  const QByteArray bytes = mime->data(MimeType());
  return {bytes.begin(), bytes.end()};
}

CQtClipboardHost& CQtClipboardHost::Instance() {
  static CQtClipboardHost host;
  return host;
}

}  // namespace nuvel
