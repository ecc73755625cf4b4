// Usage: TovraScreenshots FOLDER [PREFIX [WIDTH HEIGHT]]
// Renders every scene whose name starts with PREFIX, light and dark. QT_SCALE_FACTOR sets the scale.

#include "Tests/Support/Screens/Scene.h"

#include <QDir>
#include <QGuiApplication>

int main(int argc, char** argv) {
    // Comes before the application object, which picks its platform when it is constructed.
    prepareOffscreen();
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const QDir folder(arguments.value(1, u"screenshots"_s));
    Files::createFolder(folder.path());

    for (const Scene* scene : Scene::all()) {
        const QString name = QString::fromUtf8(scene->name());
        // Without PREFIX this is an empty string, which every name starts with.
        if (!name.startsWith(arguments.value(2)))
            continue;
        // A new `Screen` for each scene keeps one scene's changes out of the next.
        Screen screen;
        scene->play(screen);
        // More than 4 counts the program's own name, so a WIDTH without HEIGHT is ignored.
        if (arguments.size() > 4)
            screen.resize({arguments[3].toInt(), arguments[4].toInt()});
        for (const bool dark : {false, true}) {
            screen.setDark(dark);
            if (!screen.picture().save(folder.filePath(name + (dark ? u"-dark.png"_s : u"-light.png"_s))))
                return EXIT_FAILURE;
        }
        // Faults are only reported; the exit status tells just whether the pictures were saved.
        for (const QString& fault : screen.layoutFaults())
            qWarning("%s: %s", scene->name(), qUtf8Printable(fault));
    }
    return EXIT_SUCCESS;
}
