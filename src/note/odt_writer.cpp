/*
 * Packs the note into an .odt archive. content.xml and its extra files come from the content
 * writer, styles.xml from OdtStyles, and meta.xml and the manifest are built here. All parts are
 * collected first so the manifest can describe them once they are added.
 */
#include "note/odt_writer.h"

#include "note/odt_content.h"
#include "note/odt_namespaces.h"
#include "note/odt_page.h"
#include "note/xml_text.h"
#include "note/zip_package.h"

namespace qor {
namespace {

constexpr const char* kTextMediaType = "application/vnd.oasis.opendocument.text";

// Writes the root entry with the text media type, then one entry per file, with its path
// XML-escaped.
std::string Manifest(const std::vector<PackageFile>& files)
{
    std::string xml = std::string(kXmlDeclaration) +
                      "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                      "manifest:version=\"1.2\"><manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
                      "manifest:media-type=\"" + kTextMediaType + "\"/>";
    for (const PackageFile& file : files)
        xml += "<manifest:file-entry manifest:full-path=\"" + XmlEscaped(file.path) + "\" manifest:media-type=\"" +
               file.mediaType + "\"/>";
    return xml + "</manifest:manifest>\n";
}

std::string Meta(const NoteLayout& layout)
{
    std::string meta = "<meta:generator>QOR</meta:generator>";
    // dc:title is written only when the title block has a title.
    if (!layout.fields.title.empty())
        meta += "<dc:title>" + XmlEscaped(layout.fields.title) + "</dc:title>";
    return std::string(kXmlDeclaration) + "<office:document-meta" + kOdfNamespaces + "><office:meta>" + meta +
           "</office:meta></office:document-meta>\n";
}

} // namespace

std::string OdtOfNote(const ExplanatoryNote& note, const NoteLayout& layout, const NoteAssets& assets)
{
    OdtContent content = OdtContentOf(note, layout, assets);
    std::vector<PackageFile> files = {{"content.xml", "text/xml", std::move(content.xml)},
                                      {"styles.xml", "text/xml", OdtStyles(layout)},
                                      {"meta.xml", "text/xml", Meta(layout)}};
    files.insert(files.end(), content.files.begin(), content.files.end());

    // mimetype goes in first, because ODF requires it to be the archive's first entry.
    ZipPackage package;
    package.Add("mimetype", kTextMediaType);
    // Files with no bytes are not written into the archive.
    for (const PackageFile& file : files)
        if (!file.bytes.empty())
            package.Add(file.path, file.bytes);
    package.Add("META-INF/manifest.xml", Manifest(files));
    return package.Bytes();
}

} // namespace qor
