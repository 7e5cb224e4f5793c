#include "TFormOpener.h"

#include "TUiFormFile.h"
#include "TUiFormLoader.h"

#include <QWidget>

namespace {

QString Told(const QString& path, const QString& what) {
    return path + QStringLiteral(": ") + what;
}

} // namespace

TFormOpener::TFormOpener(QString path) : FPath(std::move(path)) {
    const TUiFormFile file(FPath);
    if (!file.ok()) {
        FError = Told(FPath, file.error());
        return;
    }
    FCheck.emplace(file.bytes());
    if (!FCheck->passed())
        FError = Told(FPath, FCheck->error());
}

std::unique_ptr<QWidget> TFormOpener::load() {
    if (!ok())
        return nullptr;
    TUiFormLoader loader(FPath);
    std::unique_ptr<QWidget> form = loader.load(*FCheck);
    FLeftOut = loader.leftOut();
    if (!form)
        FError = Told(FPath, loader.error());
    return form;
}
