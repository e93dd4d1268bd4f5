#include "GuideProject.h"

#include "TextFiles.h"

namespace pathwise::testing {

std::string writeGuideProject(const std::filesystem::path& folder) {
    writeTextFile(folder / "GUIDE.HLP", "stands for the compiled help file\n");
    writeTextFile(folder / "GUIDE.HPJ", "[OPTIONS]\r\nTITLE=Guide\r\n\r\n[MAP] \r\n"
                                        "topcontent0\t0\t;Guide Contents\r\n"
                                        "topfirstxx1\t1\t;First Steps\r\n"
                                        "topsecondx2\t2\t;Second Thoughts\r\n"
                                        "topthirdxx2\t3\t;Third Way\r\n");
    return (folder / "GUIDE.HLP").string();
}

} // namespace pathwise::testing
