// Prints the stream address and the title of every sermon row, one row to a line.

#include "catalogue/catalogue.h"

#include <QString>

#include <iostream>

int main()
{
    for (std::size_t row = 0; row < CatalogueRows().size(); ++row) {
        if (const StreamEntry* entry = RecordingOfRow(row)) {
            std::cout << entry->streamAddress << ' '
                      << QStringView(entry->title).toUtf8().constData() << '\n';
        }
    }
}
