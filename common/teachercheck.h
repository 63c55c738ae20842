#pragma once

#include <QString>

// The write test that tells a teacher from a student: a user who may create
// files in the installation's questions folder is the teacher.
namespace TeacherCheck {

// Creates or overwrites questions/test.jnk with the one line "Test" where
// this user may, and leaves it in place. A test.jnk that another user wrote
// first (a second teacher of the group, a technician's trial run as root)
// may be closed to this user; then a file this user creates and removes
// again in questions decides. True for a teacher.
bool writeTest(const QString &programFolder);

}  // namespace TeacherCheck
