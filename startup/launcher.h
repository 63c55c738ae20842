#pragma once

#include <QString>

#include <functional>

// The role launcher: a user who may create files in the installation's
// questions folder is the teacher and gets master; everybody else gets student.
namespace Launcher {

// Starts a program of the installation by name ("master", "student");
// false when it could not be started.
using Starter = std::function<bool(const QString &program)>;

// The program the write test chooses (TeacherCheck::writeTest): "master"
// for a teacher, else "student".
QString choose(const QString &programFolder);

// Starts the chosen program, and student when master cannot be started.
// Returns the program that was started, empty when none could be.
QString run(const QString &programFolder, const Starter &start);

}  // namespace Launcher
