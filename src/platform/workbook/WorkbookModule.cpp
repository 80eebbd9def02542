// The workbook readers over libzip and freexl, loaded by the program when a workbook is first read.

#include "platform/files/WorkbookFiles.h"

#include <QFile>

#include <algorithm>

#include <freexl.h>
#include <zip.h>

namespace kovrel {

namespace {

class LibZipArchive final : public ZipArchive {
public:
    explicit LibZipArchive(zip_t* archive) : m_archive(archive) {}
    ~LibZipArchive() override { zip_close(m_archive); }
    LibZipArchive(const LibZipArchive&) = delete;
    LibZipArchive& operator=(const LibZipArchive&) = delete;

    std::optional<QByteArray> entry(const QString& name, qint64 maxSize) override
    {
        zip_stat_t st;
        zip_stat_init(&st);
        const QByteArray n = name.toUtf8();
        if (zip_stat(m_archive, n.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return std::nullopt;
        if (maxSize < 0 || st.size > quint64(maxSize))
            return std::nullopt;
        zip_file_t* f = zip_fopen(m_archive, n.constData(), 0);
        if (!f)
            return std::nullopt;
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        if (read != zip_int64_t(st.size))
            return std::nullopt;
        return data;
    }

private:
    zip_t* m_archive;
};

class Formats final : public WorkbookFormats {
public:
    std::unique_ptr<ZipArchive> openZip(const QString& path) override
    {
        int code = 0;
        zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
        if (!archive)
            return nullptr;
        return std::make_unique<LibZipArchive>(archive);
    }

    XlsRead readXls(const QString& path, int columnLimit, const XlsCell& cell) override
    {
        const void* handle = nullptr;
        if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
            if (handle)
                freexl_close(handle);
            return XlsRead::CannotOpen;
        }
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
            freexl_close(handle);
            return XlsRead::NoSheet;
        }
        const unsigned short lastColumn = std::min<unsigned short>(columns, std::max(columnLimit, 0));
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < lastColumn; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK)
                    continue;
                switch (v.type) {
                case FREEXL_CELL_INT:
                    cell(int(r), int(c), QVariant(v.value.int_value));
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell(int(r), int(c), QVariant(v.value.double_value));
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    cell(int(r), int(c), QVariant(QString::fromUtf8(v.value.text_value)));
                    break;
                default:
                    break;
                }
            }
        }
        freexl_close(handle);
        return XlsRead::Ok;
    }
};

} // namespace

} // namespace kovrel

extern "C" Q_DECL_EXPORT kovrel::WorkbookFormats* kovrel_workbook_formats()
{
    static kovrel::Formats formats;
    return &formats;
}
