#include "sms/SmsQueue.h"

#include "sms/SmsSender.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace kovrel::sms {

SmsQueue::SmsQueue(QObject* parent) : QObject(parent)
{
    // Nothing is asked or written once the event loop has ended.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SmsQueue::clear);
}

SmsQueue::~SmsQueue()
{
    clear();
}

void SmsQueue::push(Database& db, const QUrl& address, int timeoutMs, const QString& successText, Done done,
                    std::shared_ptr<SmsBatch> batch)
{
    if (batch && batch->dropped) {
        batch->droppedCount += 1;
        return;
    }
    // A single message goes ahead of the runs' queued messages: it waits for the single ones before it and for
    // the message under way, which may be a run's.
    qsizetype at = m_items.size();
    if (!batch) {
        at = m_current ? 1 : 0;
        while (at < m_items.size() && !m_items[at].batch)
            ++at;
    }
    m_items.insert(at, {&db, address, timeoutMs, successText, std::move(done), std::move(batch)});
    if (!m_current)
        next();
}

int SmsQueue::waiting(const SmsBatch& batch) const
{
    int n = 0;
    for (const Item& i : m_items)
        n += i.batch.get() == &batch;
    return n;
}

void SmsQueue::drop(SmsBatch& batch)
{
    batch.dropped = true;
    for (qsizetype i = m_items.size() - 1; i >= (m_current ? 1 : 0); --i)
        if (m_items[i].batch.get() == &batch) {
            m_items.removeAt(i);
            batch.droppedCount += 1;
        }
}

void SmsQueue::clear()
{
    m_current.reset();
    m_items.clear();
    m_countDb = nullptr;
}

void SmsQueue::next()
{
    m_current.reset();
    // The first message whose run is not waiting for its question.
    qsizetype i = 0;
    while (i < m_items.size() && m_items[i].batch && m_items[i].batch->asking)
        ++i;
    if (i == m_items.size())
        return;
    m_items.move(i, 0);
    const Item& item = m_items.first();
    m_current = net::transport().start(item.address, item.timeoutMs, [this](const net::HttpReply& r) { answered(r); });
}

void SmsQueue::answered(const net::HttpReply& reply)
{
    Item item = m_items.takeFirst();
    const bool accepted = reply.answered() && isAccepted(reply.status, reply.body, item.successText);
    // The run's first time-out: its other messages wait for the question, the single ones go on.
    const bool ask = reply.outcome == net::HttpReply::Outcome::TimedOut && item.batch && !item.batch->timedOut;
    if (ask) {
        item.batch->timedOut = true;
        item.batch->asking = item.batch->handingOn || waiting(*item.batch) > 0;
    }
    if (accepted) {
        m_sent += 1;
        m_countDb = item.db;
        writeCount();
    }
    // The next message goes before the caller hears of this one, whose notice may be a box.
    next();
    if (item.done)
        item.done(accepted ? SmsOutcome::Accepted : SmsOutcome::NotAccepted);
    if (ask && item.batch->asking)
        askAboutTimeOut(item.batch);
}

void SmsQueue::askAboutTimeOut(const std::shared_ptr<SmsBatch>& batch)
{
    // The box may wait long; other answers are taken meanwhile.
    const bool goOnWithout = batch->goOnWithoutSms && batch->goOnWithoutSms();
    batch->asking = false;
    if (goOnWithout) {
        drop(*batch);
        if (batch->afterDrop)
            batch->afterDrop();
    }
    if (!m_current)
        next();
}

void SmsQueue::writeCount()
{
    Database* db = m_countDb;
    if (!db)
        return;
    if (!db->isOpen()) {
        m_countDb = nullptr;
        return;
    }
    // An answer can come while a screen's own transaction waits on a box; the count is not part of it.
    if (db->inTransaction()) {
        QTimer::singleShot(100, this, &SmsQueue::writeCount);
        return;
    }
    m_countDb = nullptr;
    // The copy in MasterMaster is bookkeeping only; a database without it must not stop anything.
    try {
        Transaction t(*db);
        db->execute(QStringLiteral("UPDATE MasterMaster SET CreditsUsed = ?"), {m_sent});
        t.commit();
    } catch (const DbError&) {
    }
}

SmsQueue& smsQueue()
{
    static QPointer<SmsQueue> queue;
    if (!queue)
        queue = new SmsQueue(QCoreApplication::instance());
    return *queue;
}

} // namespace kovrel::sms
