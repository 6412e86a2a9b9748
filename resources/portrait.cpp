/*
 * Builds the picture from the program's embedded resources and turns a failed load into an
 * exception.
 */
#include "resources/portrait.h"

#include <stdexcept>

QPixmap portrait()
{
    QPixmap picture(":/portrait.ico", "ico"); // QPixmap caches it
    if (picture.isNull())
        throw std::runtime_error("The portrait cannot be read");
    return picture;
}
