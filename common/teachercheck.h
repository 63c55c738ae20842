#pragma once

#include <QString>

// The write test that tells a teacher from a student: a user who may write
// into the installation's questions folder is the teacher.
namespace TeacherCheck {

// Creates or overwrites questions/test.jnk with the one line "Test" and
// reports whether that worked. The file is left in place.
bool writeTest(const QString &programFolder);

}  // namespace TeacherCheck
