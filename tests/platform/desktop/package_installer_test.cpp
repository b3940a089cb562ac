#include "desktop_test.h"

#include <QCryptographicHash>
#include <QScopeGuard>

class InstallerTest : public DesktopTest {
protected:
    InstallerTest()
    {
        const QString manifest = scratch.filePath("AndroidManifest.xml");
        writeFile(manifest, R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android"
                                         package="com.example.vornik">
                                   <uses-sdk android:minSdkVersion="24"/>
                               </manifest>)");
        run("aapt",
            {"package", "-M", manifest, "-I", "/usr/share/android-framework-res/framework-res.apk", "-F",
             unsignedPackage});
        ours = signedBy("ours");
        options.signingCertificateSha256 = digest().toHex(':').toUpper();
    }

    QString signedBy(const QString& signer)
    {
        const QString base = scratch.filePath(signer);
        run("openssl",
            {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=Fantasy Vornik", "-keyout", base + ".pem",
             "-outform", "DER", "-out", base + ".der"});
        run("openssl", {"pkcs8", "-topk8", "-nocrypt", "-in", base + ".pem", "-outform", "DER", "-out", base + ".pk8"});
        run("apksigner",
            {"sign", "--key", base + ".pk8", "--cert", base + ".der", "--out", base + ".apk", unsignedPackage});
        return base + ".apk";
    }

    QByteArray digest() const
    {
        return QCryptographicHash::hash(readFile(scratch.filePath("ours.der")), QCryptographicHash::Sha256);
    }

    /// True when the package passed and reached the system.
    bool installs(const QString& package)
    {
        forgetOpened();
        Answer<QString> answer;
        const bool passed = answer.await(device().installer.verify(package, answer.callback())).isEmpty();
        EXPECT_EQ(device().installer.install(package).isEmpty(), passed);
        EXPECT_EQ(opened().contains(QUrl::fromLocalFile(package)), passed);
        return passed;
    }

    const QString unsignedPackage = scratch.filePath("unsigned.apk");
    QString ours;
};

TEST_F(InstallerTest, HandsOverOnlyAnIntactPackageWithOurCertificate)
{
    EXPECT_TRUE(installs(ours));

    EXPECT_FALSE(installs(signedBy("theirs")));
    EXPECT_FALSE(installs(unsignedPackage));

    QByteArray tampered = readFile(ours);
    tampered[100] = char(~tampered[100]);
    for (const QByteArray& bytes : {tampered, QByteArray("no package")}) {
        writeFile(ours, bytes);
        EXPECT_FALSE(installs(ours));
    }
}

TEST_F(InstallerTest, RefusesWhenItCannotCheck)
{
    Answer<QString> abandoned;
    device().installer.verify(ours, abandoned.callback()).release();
    {
        const auto restorePath = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
        qputenv("PATH", "/nonexistent");
        EXPECT_FALSE(installs(ours));
    }

    options.signingCertificateSha256.clear();
    restart();
    EXPECT_FALSE(installs(ours));
    EXPECT_FALSE(abandoned.given());
}
