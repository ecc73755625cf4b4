#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>

#include <functional>
#include <future>

/// Pictures kept by what they show, for any thread. A picture asked for while another thread paints it is waited
/// for rather than painted twice, since the pictures of one frame are painted side by side.
template <class Key>
class PictureCache {
public:
    explicit PictureCache(qsizetype mostBytes) : m_kept(mostBytes) {}

    QImage get(const Key& key, const std::function<QImage()>& paint) {
        std::promise<QImage> promise;
        {
            QMutexLocker lock(&m_mutex);
            if (const QImage* kept = m_kept.object(key))
                return *kept;
            if (m_painting.contains(key)) {
                // A copy, since the painter drops its entry once done.
                const std::shared_future<QImage> picture = m_painting.value(key);
                lock.unlock();
                return picture.get();
            }
            m_painting.insert(key, promise.get_future().share());
        }
        const QImage picture = paint();
        promise.set_value(picture);
        const QMutexLocker lock(&m_mutex);
        m_kept.insert(key, new QImage(picture), picture.sizeInBytes());
        m_painting.remove(key);
        return picture;
    }

private:
    QMutex m_mutex;
    QCache<Key, QImage> m_kept;
    QHash<Key, std::shared_future<QImage>> m_painting;
};
